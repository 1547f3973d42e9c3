// The debug build's screen for watching, and filming, the race pairs of the player's current race.

#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/UIAnim.h"
#include "online/network/MVNetwork.h"
#include "platform/core/json/Json.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Base64.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/pairs/RaceRecordingItem.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/record/CarRecordSave.h"
#include "race/screens/CoreDrivingUI.h"
#include "rendering/TrackLighting.h"

namespace vt {

VT_CLASS(RaceRecordingUI, MPBehaviour, singleton, FetchNewButton, PBSpeedText, MagnetText, CoinModeText, CamModeText,
         SpecialModeText, SmokeIcons);
VT_METHODS(RaceRecordingUI, FetchNew, Play, PlayAll, NextSpeed, NextCoinMode, NextCamMode, NextSpecialMode,
           ToggleMagnet, NextLighting, RandomSmokes, PreviousSmoke, Back);

namespace {

constexpr int32_t kCoinModes = 6;
constexpr int32_t kCamModes = 8;
constexpr int32_t kSpecialModes = 5;
constexpr int32_t kMaxRandomTaps = 4;

// Each league and race has its own key, so a fetch for one race leaves the stored pairs of the
// others alone. Game::gamePlayer must be set.
std::string StoreKey() {
    return fmt::format("RACEREPLAY{}_{}", EnumName(Game::gamePlayer->League()), Game::gamePlayer->Race());
}

// At least 1 even with no icons, since PreviousSmoke divides by it and RandomSmokes needs a range
// that isn't empty.
int32_t SmokeCount() {
    return std::max(1, static_cast<int32_t>(Game::tireSmokes->Set.size()));
}

void GiveSmoke(CarRecordSave& run, int32_t smoke) {
    if (!run.uad) {
        run.uad = std::make_shared<UserAdditionalData>();
    }
    // An index without an icon leaves the run's smoke as it was.
    if (const Ref<Sprite> icon = Game::tireSmokes->Get(smoke)) {
        run.uad->smoke = icon->Name();
    }
}

}  // namespace

void RaceRecordingUI::OnWake() {
    MPBehaviour::OnWake();
    if (!Game::isDebugBuild()) {
        GetNode().SetActive(false);
    } else if (Game::gamePlayer) {
        LoadStoredPairs();
    }
}

void RaceRecordingUI::OnDestroy() {
    MPBehaviour::OnDestroy();
    // The handler calls into this screen, so it is taken off with it. isFetching stays set once
    // FetchNew has run.
    if (isFetching) {
        Singleton<MVNetwork>::DoIfNotNull(
            [](MVNetwork& network) { network.UnRegisterHadler(GameMessage::Type::RacePairNew); });
    }
}

void RaceRecordingUI::LoadStoredPairs() {
    if (SettingsStore::Has(StoreKey())) {
        for (const std::string& message : Json::Read<StringList>(SettingsStore::GetString(StoreKey())).list) {
            TakePair(FromBase64(message));
        }
    }
}

// Adds a pair as two records and one stored message, so pair k sits at records 2k and 2k + 1. The
// message is read before either list changes, so one that throws leaves both in step.
bool RaceRecordingUI::TakePair(ByteView message) {
    const auto player = std::make_shared<CarRecordSave>();
    const auto opponent = std::make_shared<CarRecordSave>();
    GameMessage::RacePair(message, *player, *opponent);

    records.insert(records.end(), {player, opponent});
    RacePairData.push_back(ToBase64(message));
    ReAssign();
    return true;
}

Routine RaceRecordingUI::FetchNew() {
    FetchNewButton->SetActive(false);
    records.clear();
    RacePairData.clear();

    isFetching = true;
    Singleton<MVNetwork>::DoIfNotNull([screen = Ref(this)](MVNetwork& network) {
        using enum GameMessage::Type;
        network.RegisterDefaultHandler(RacePairNew, [screen](ByteView message) { return screen->TakePair(message); });
        const auto request = GameMessage::Create(RacePairNew, {}, /*reliable=*/true, /*onlyHTTP=*/true);
        network.SendMessage(request->GetRacePairs(Game::gamePlayer->League(), Game::gamePlayer->Race()));
    });

    // Replies come through TakePair, and the first one ends the wait. The button is hidden until
    // then, so it can't start a second fetch. What gets stored is RacePairData as it stands one
    // frame later.
    co_await Until([this] { return !records.empty(); });
    co_await NextFrame();
    SettingsStore::SetString(StoreKey(), Json::Write(StringList{RacePairData}));
    SettingsStore::Save();
    ReAssign();
    FetchNewButton->SetActive(true);
}

void RaceRecordingUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    AssignSubArray(records, rris);

    for (size_t side = 0; side < SmokeIcons.size(); ++side) {
        SafeSetSprite(SmokeIcons[side], Game::tireSmokes->Get(Smokes[side]));
    }
    SetText(PBSpeedText, fmt::format("{}x", PBSpeeds.at(PBSpeed)));
    SetText(CoinModeText, fmt::format("CoinMode {}", CoinMode));
    SetText(MagnetText, MagnetMode ? "Magnet ON" : "Magnet OFF");
    SetText(CamModeText, fmt::format("CamMode {}", CamMode));
    SetText(SpecialModeText, fmt::format("Special {}", SpecialMode));

    // Assign runs again at each ReAssign, also those made during PlayNextPair, so PlayingAllNow
    // lets only one routine start. That flag belongs to this object while PlayingAll is static:
    // after a scene load the new screen's Assign finds PlayingAll still set and goes on with the
    // next pair.
    if (PlayingAll >= 0 && !std::exchange(PlayingAllNow, true)) {
        StartRoutine(PlayNextPair());
    }
}

void RaceRecordingUI::Tap(RaceRecordingItem& row) {
    if (row.IsSelected()) {
        row.NextSkin();
        return;
    }

    // Even rows are players and odd ones opponents. Tapping row 5 gives side 1, so rows 1, 3, 5
    // and so on are visited: row 5 is selected, the others are cleared, and the even rows keep
    // their choice.
    const auto side = static_cast<size_t>(std::ranges::find(rris, Ref(&row)) - rris.begin()) % 2;
    for (size_t i = side; i < rris.size(); i += 2) {
        rris[i]->Select(rris[i].Get() == &row);
    }
}

// Takes the selected row of each side, which may come from different pairs, and does nothing
// unless both sides have one.
void RaceRecordingUI::Play() {
    std::array<std::shared_ptr<CarRecordSave>, 2> chosen;
    for (size_t i = 0; i < rris.size(); ++i) {
        if (rris[i]->IsSelected()) {
            chosen[i % 2] = rris[i]->AssignedTo();
        }
    }
    if (!chosen[0] || !chosen[1]) {
        return;
    }

    SelectedPlayer = chosen[0];
    SelectedOpponent = chosen[1];
    GiveSmoke(*SelectedPlayer, Smokes[0]);
    GiveSmoke(*SelectedOpponent, Smokes[1]);

    const std::shared_ptr<Card> card = ZoneRace::CardOf(*SelectedPlayer);
    Singleton<ZoneRace>::DoIfNotNull([&](ZoneRace& race) { race.PlayerCard = card; });
    Singleton<CoreDrivingUI>::DoIfNotNull([&](CoreDrivingUI& display) { display.Assign(card); });
    Time::SetScale(PBSpeeds.at(PBSpeed));
    // Set last, when the runs, their smokes, the card and the time scale are in place.
    Ready = true;
}

void RaceRecordingUI::PlayAll() {
    PlayingAll = 0;
    ReAssign();
}

// The result screen loads the scene again, which brings the pair after this one.
Routine RaceRecordingUI::PlayNextPair() {
    co_await Until([this] { return !rris.empty(); });

    // A pair needs both of its rows: with 7 rows, pair 2 passes as 5 < 7, and pair 3 ends the loop
    // as 7 < 7 fails.
    for (; PlayingAll >= 0 && PlayingAll * 2 + 1 < std::ssize(rris); ++PlayingAll) {
        RandomSmokes();
        const std::array rows{rris[PlayingAll * 2], rris[PlayingAll * 2 + 1]};
        for (const Ref<RaceRecordingItem>& row : rows) {
            // On a row not yet selected the first tap selects it and the others step its skin, so
            // four taps give three steps.
            for (int32_t taps = Random::Int(1, kMaxRandomTaps + 1); taps > 0; --taps) {
                Tap(*row);
                co_await NextFrame();
            }
        }

        // Two cars that look alike make a poor film.
        if (rows[0]->Look() != rows[1]->Look()) {
            Play();
            // Advanced before leaving, as the next scene's screen starts from this static.
            ++PlayingAll;
            co_return;
        }
    }
    // With no pair left, -1 keeps later screens from starting, and the cleared flag lets PlayAll
    // begin anew here.
    PlayingAll = -1;
    PlayingAllNow = false;
}

void RaceRecordingUI::NextSpeed() {
    // PBSpeed is an index into PBSpeeds: after 6 (4x) come 7 (0.25x) and 8 (0.5x), then 0 (1x).
    // Play turns it into the time scale.
    PBSpeed = (PBSpeed + 1) % static_cast<int32_t>(PBSpeeds.size());
    ReAssign();
}

void RaceRecordingUI::NextCoinMode() {
    CoinMode = (CoinMode + 1) % kCoinModes;
    ReAssign();
}

void RaceRecordingUI::NextCamMode() {
    CamMode = (CamMode + 1) % kCamModes;
    ReAssign();
}

void RaceRecordingUI::NextSpecialMode() {
    SpecialMode = (SpecialMode + 1) % kSpecialModes;
    ReAssign();
}

void RaceRecordingUI::ToggleMagnet() {
    MagnetMode = !MagnetMode;
    ReAssign();
}

void RaceRecordingUI::NextLighting() const {
    Singleton<TrackLighting>::DoIfNotNull([](TrackLighting& lighting) { lighting.NextLighting(); });
}

void RaceRecordingUI::RandomSmokes() {
    for (int32_t& smoke : Smokes) {
        smoke = Random::Int(0, SmokeCount());
    }
    ReAssign();
}

void RaceRecordingUI::PreviousSmoke(int32_t side) {
    // Adding the count less one steps back without going below zero: with 5 icons, 0 becomes (0 +
    // 4) % 5 = 4. A side other than 0 or 1 makes at() throw.
    Smokes.at(side) = (Smokes.at(side) + SmokeCount() - 1) % SmokeCount();
    ReAssign();
}

void RaceRecordingUI::Back() const {
    // PlayingAll outlives the scene, so without this the next screen would go on playing pairs.
    PlayingAll = -1;
    UIAnim().StopAllChains();
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

}  // namespace vt
