/*
 * Starts the game's controller and fills the statics that other screens read. The first Game to
 * wake runs StartUp, which loads the local data, then the shared data and art unless the lobby has
 * already come up, and finally handles the remote settings and refreshes the community data; a
 * later Game skips all of that. OnStart sets a routine going that waits for CloudKit. The settings
 * copy and the random generator are made on first use and dropped when the engine ends. The other
 * functions redraw the scene after a language change, draw random numbers and answer questions
 * about the device.
 */
#include "game/controller/Game.h"

#include <algorithm>
#include <optional>

#include "events/TrophyHuntSettings.h"
#include "framework/localization/AsianFontFixNonLocalized.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizeText.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/RemoteSettings.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "garage/EmojiData.h"
#include "lobby/toolkit/ColorSet.h"
#include "lobby/toolkit/UIAnim.h"
#include "online/AWSServer.h"
#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Lettering.h"
#include "platform/ui/layout/LineLayout.h"
#include "rendering/lighting/GroundBounceLight.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {

VT_CLASS(Game, MPBehaviour, singleton, SpawnAtWake, CardArt, RarityColors, ChestWideGlows, PackArt, CurrencyArt,
         LeagueArt, CardTypeArt, RarityBGs, RarityPopupBGs, ZoneArt, RarityDecorations, SeasonArt, SeasonGlow,
         LeagueGradients, PartBGs, PartMods, RacePassBadges, RarityCards, RandomRewardBGs, UniRewards, RarityIcons,
         EnhancingTiers, EnhancingTierBGs, UpgradeArrows, Emojis, TireSmokes);

namespace {

constexpr int kLowEndMegabytes = 1024;
constexpr int kLowEndGraphicsVersion = 2;
constexpr double kCommunityFreshSeconds = 600;
constexpr float kTrackingPromptDelaySeconds = 4;

// One renderer draws on every device; on a low-end one it leaves the shadows out (SceneReadyMarker).
constexpr std::string_view kStandardPipeline = "Standard";
constexpr std::string_view kLowEndPipeline = "LowEnd";

Ref<GameSettings> settingsCopy;
std::optional<RandomGenerator> independentRandom;

// The frame number at the first draw seeds the generator, and later draws continue the same
// sequence.
RandomGenerator& IndependentRandom() {
    if (!independentRandom) {
        independentRandom.emplace(Time::Frame());
    }
    return *independentRandom;
}

// What every screen shares is loaded by the first controller of an engine, and goes with that engine.
const bool forgetsSharedData = Engine::ForgetAtEnd([] {
    settingsCopy = {};
    independentRandom.reset();
});
// The constants exist for the calls that initialise them, which register the statics before any
// Game wakes. A new shared static belongs in one of these two lists, or it would carry its value
// over into the next engine.
const bool restoresShared =
    Engine::RestoreAtEnd(Game::gamePlayer, Game::Ready, Game::localization, Game::metaGame, Game::lowImportantData,
                         Game::leagueProgress, Game::iap, Game::APNToken, Game::TempABGroup, Game::emojis,
                         Game::ServerTimeCorrection, Game::LastServerTime, Game::LoadingMainCamera);
const bool restoresArt = Engine::RestoreAtEnd(
    Game::cardArt, Game::packArt, Game::currencyArt, Game::leagueArt, Game::cardTypeArt, Game::rarityBGs,
    Game::rarityPopupBGs, Game::zoneArt, Game::rarityDecorations, Game::seasonArt, Game::seasonGlow,
    Game::leagueGradients, Game::partBGs, Game::partMods, Game::racePassBadges, Game::rarityCards,
    Game::randomRewardBGs, Game::uniRewards, Game::rarityIcons, Game::enhancingTiers, Game::enhancingTierBGs,
    Game::upgradeArrows, Game::tireSmokes, Game::rarityColors, Game::chestWideGlows);

// A set assigned on the controller wins, and the named asset is then not loaded at all.
template <class Set>
Ref<Set> GivenOrNamed(const Ref<Set>& given, std::string_view name) {
    return given ? given : Assets::Load<Set>(name);
}

// The profile's own choice comes first. Before anybody has logged in, the Chinese version starts
// in Chinese and every other one in the phone's language.
Localization::Lang StartingLanguage() {
    if (Game::gamePlayer) {
        return Game::gamePlayer->Language;
    }
    return Game::settings().CNVersion ? Localization::Lang::Chinese : GamePlayer::GetSystemLanguage();
}

// Needs localization to be set. The language is switched before the CloudKit text is looked up,
// and any language but Arabic turns right-to-left layout off again.
void SetLanguage(Localization::Lang language) {
    Game::localization->currentLanguage = language;
    LineLayout::SetRightToLeft(language == Localization::Lang::Arabic);
    CloudKit::SetProcessingLocalization(Game::localization->Get(Localization::EKey::CHALLENGEPROCESSING));
}

template <class Kind, class Action>
void ForEachInScene(Action action) {
    // Drawing one view again may destroy others.
    for (const Ref<Kind>& found : Scene::FindAll<Kind>(Search::All)) {
        // Each reference is resolved only when its turn comes, so a component destroyed earlier in
        // the loop gives null and is skipped.
        if (Kind* component = found.Get()) {
            component->Guard([&] { std::invoke(action, *component); });
        }
    }
}

void LogPipeline() {
    if (Game::IsLowEnd()) {
        Console::Info("Low End Pipeline used");
    }
    Console::Info("Current Pipeline: {}", Game::IsLowEnd() ? kLowEndPipeline : kStandardPipeline);
}

/// The remote settings are fetched on a routine of their own, since their reply may take long.
Routine GreetThePhone(Ref<Game> game) {
    co_await Until([] { return static_cast<bool>(CloudKit::Instance); });
    game->StartRoutine(RemoteSettings::GetAndProcess());
    CloudKit::SetSystemLanguage();

    // The delay counts from the moment CloudKit exists, not from launch, and does not wait for the
    // remote settings.
    co_await Seconds(kTrackingPromptDelaySeconds);
    CloudKit::AppTrackingTransparencyManualPopup();
}

}  // namespace

GameSettings& Game::settings() {
    if (!settingsCopy) {
        settingsCopy = Assets::Copy(*Assets::Load<GameSettings>("GameSettings"));
        // TrophyHunt is an object of its own, so it is copied separately; otherwise a change made
        // through the settings would reach the loaded asset.
        settingsCopy->TrophyHunt = Assets::Copy(*settingsCopy->TrophyHunt);
    }
    return *settingsCopy;
}

// A reference obtained from settings() earlier keeps showing the old values, so code that wants
// the new ones has to call settings() again.
void Game::ResetSettings() {
    // The old copy is not destroyed: views and waiting routines may still be reading it.
    settingsCopy = nullptr;
}

void Game::OnWake() {
    // Has to be read before the base wakes, so that this object cannot be taken for an earlier
    // Game.
    const bool isFirst = !Singleton<Game>::Instance().WasSet();
    MPBehaviour::OnWake();
    LogPipeline();
    if (isFirst) {
        StartUp();
    }
}

void Game::OnStart() {
    StartRoutine(GreetThePhone(Ref<Game>(this)));
}

void Game::StartUp() {
    TempABGroup = Random::Fraction();
    Console::Info("Game Version: {}", CloudKit::GetVersionDescription());
    Console::Info("Graphic Device: OpenGL ES {}", Device::Current().graphicsVersion);
    if (Device::IsAndroid() && !settings().CNVersion) {
        Console::Info("Android API level: {}", CloudKit::GetAndroidAPILevel());
    }
    // The phone's native side finds this node by its name, so another name would cut off its
    // messages.
    GetNode().SetName("Game");
    GroundBounceLight::CleanUp();
    CloudKit::GetPointScreenSize();

    lowImportantData = LowImportantData::Load();
    // The threshold rises only after the version and device lines, so that a release build still
    // logs them.
    if (!isDebugBuild()) {
        Console::SetThreshold(Console::Level::Error);
    }
    if (!Ready) {
        LoadSharedData();
    }

    HandleRemoteSettings();
    RefreshCommunity();
}

void Game::LoadSharedData() {
    CancelNotifications();
    UIAnim::Init();
    // These nodes are created before localization, metaGame and the art are set on a first start.
    for (const Ref<Node>& original : SpawnAtWake) {
        Instantiate(original);
    }

    // SetLanguage writes through this pointer, so the localization must be loaded before it is
    // called.
    localization = Localization::LoadServerOrDefaultValues();
    metaGame = MetaGame::LoadServerOrDefaultValues();
    SetLanguage(StartingLanguage());

    iap = GetNode().Get<IAPImplementation>();
    leagueProgress = Assets::Load<LeagueProgress>("LeagueProgress");
    LoadArt();
}

void Game::LoadArt() const {
    cardArt = GivenOrNamed(CardArt, "Cards");
    rarityColors = GivenOrNamed(RarityColors, "RarityPalette");
    chestWideGlows = GivenOrNamed(ChestWideGlows, "ChestWideGlowPalette");
    packArt = GivenOrNamed(PackArt, "Packs");
    currencyArt = GivenOrNamed(CurrencyArt, "Currencies");
    leagueArt = GivenOrNamed(LeagueArt, "Leagues");
    cardTypeArt = GivenOrNamed(CardTypeArt, "CardTypes");
    rarityBGs = GivenOrNamed(RarityBGs, "RarityBGs");
    rarityPopupBGs = GivenOrNamed(RarityPopupBGs, "RarityPopupBGs");
    zoneArt = GivenOrNamed(ZoneArt, "Zones");
    rarityDecorations = GivenOrNamed(RarityDecorations, "RarityDecorations");
    seasonArt = GivenOrNamed(SeasonArt, "SeasonArt");
    seasonGlow = GivenOrNamed(SeasonGlow, "SeasonGlow");
    leagueGradients = GivenOrNamed(LeagueGradients, "LeagueGradients");
    partBGs = GivenOrNamed(PartBGs, "PartBGs");
    partMods = GivenOrNamed(PartMods, "PartMods");
    racePassBadges = GivenOrNamed(RacePassBadges, "RacePassBadges");
    rarityCards = GivenOrNamed(RarityCards, "RarityCards");
    randomRewardBGs = GivenOrNamed(RandomRewardBGs, "RandomRewardBGs");
    uniRewards = GivenOrNamed(UniRewards, "UniRewardIcons");
    rarityIcons = GivenOrNamed(RarityIcons, "RarityIcons");
    enhancingTiers = GivenOrNamed(EnhancingTiers, "EnhancingTiers");
    enhancingTierBGs = GivenOrNamed(EnhancingTierBGs, "EnhancingTierBGs");
    upgradeArrows = GivenOrNamed(UpgradeArrows, "UpgradeArrows");
    tireSmokes = GivenOrNamed(TireSmokes, "TireSmokes");

    emojis = Emojis;
    // The controller's list is taken whole or not at all. When it is empty, the sets are loaded in
    // the order of the settings, so that both lists share their indices.
    if (emojis.empty()) {
        for (const auto& emoji : settings().emojis) {
            emojis.push_back(Assets::Load<SpriteSet>("Emoji/" + emoji->EmojiName));
        }
    }
}

// Needs a profile and a loaded localization. Language and fallback fonts are set before anything
// is redrawn, since the texts and views below are laid out with them.
void Game::RefreshLanguage() {
    SetLanguage(gamePlayer->Language);
    Lettering::Get().typesetter.SetFallbacks(settings().MainFont, settings().GetPerLanguageSettings().FalbackFonts);

    ForEachInScene<LocalizeText>(&LocalizeText::Localize);
    ForEachInScene<AsianFontFixNonLocalized>(&AsianFontFixNonLocalized::Fix);
    ForEachInScene<MPBehaviour>(&MPBehaviour::ReAssign);

    gamePlayer->ReScheduleNotifications();
    CloudKit::SetSystemLanguage();
}

void Game::RefreshCommunity() {
    const DateTime now = GamePlayer::Now(false);
    const int64_t lastUpdate = lowImportantData->LastAWSUpdate;
    // The absolute value keeps a clock that was set back from blocking updates: a stamp one day
    // ahead counts as a day old and leads to a fetch. A stamp 300 seconds old is still fresh, and
    // one 900 seconds old is not. Zero means that no update is on record, and debug builds fetch
    // every time.
    const double ageSeconds = std::abs((now - DateTime::FromBinary(lastUpdate)).TotalSeconds());
    if (lastUpdate != 0 && ageSeconds < kCommunityFreshSeconds && !isDebugBuild()) {
        return;
    }

    // Noted first, because a request that fails at once clears the time again.
    lowImportantData->LastAWSUpdate = now.ToBinary();
    lowImportantData->Save();
    StartRoutine(AWSServer::GetReports());
    StartRoutine(AWSServer::Community());
}

RoutineHandle Game::RunAcrossScenes(Routine routine) {
    const Ref<Game> game = Singleton<Game>::Instance();
    // Without a Game the caller gets an empty handle, and the routine is dropped.
    return game ? game->StartRoutine(std::move(routine)) : RoutineHandle();
}

float Game::RandomRange(float from, float to) {
    return IndependentRandom().Float(from, to);
}

// Two whole numbers pick this overload, so RandomRange(0, 1) draws an int, while RandomRange(0.f,
// 1.f) draws a fraction.
int Game::RandomRange(int from, int to) {
    return IndependentRandom().Int(from, to);
}

bool Game::isDebugBuild() {
    return Device::Current().isDebugBuild;
}

bool Game::IsLowEnd() {
    const Device& device = Device::Current();
    // Either limit is enough, and both are inclusive: version 3 with 1024 megabytes is low-end,
    // and version 3 with 2048 is not.
    return device.graphicsVersion <= kLowEndGraphicsVersion || device.memoryMegabytes <= kLowEndMegabytes;
}

bool Game::IsIpad() {
    return Contains(ToLower(Device::Current().model), "ipad");
}

bool Game::IsIPhoneX() {
    const std::string model = ToLower(Device::Current().model);
    // These are the two model identifiers of the iPhone X itself; later phones with a notch, such
    // as "iPhone11,2", give false.
    return Contains(model, "iphone10,3") || Contains(model, "iphone10,6");
}

bool Game::HasNotifications() {
    return CloudKit::AndroidNotificationsEnabled();
}

}  // namespace vt
