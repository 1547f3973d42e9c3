#include <functional>

#include "events/SocialPageUI.h"
#include "events/TrophyHuntSettings.h"
#include "events/betting/PopupSpeedStake.h"
#include "events/bigevent/PopupBigEvent.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/NotificationBatch.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmount.h"
#include "game/controller/Game.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "garage/deck/DeckUI.h"
#include "lobby/MainUI.h"
#include "lobby/PopupSettings.h"
#include "lobby/TopBarUI.h"
#include "lobby/navigation/BottomBarUI.h"
#include "lobby/navigation/LobbyPages.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "online/CloudKit.h"
#include "platform/audio/Audio.h"
#include "platform/core/log/Console.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"
#include "platform/device/Shell.h"
#include "platform/scene/Time.h"
#include "platform/storage/SettingsStore.h"
#include "progress/DailyStarsBaseData.h"
#include "progress/DailyStarsData.h"
#include "progress/SeasonData.h"
#include "progress/screens/DailyStarsHeaderItem.h"
#include "shop/offers/PopupPiggyBank.h"
#include "shop/page/ShopUI.h"
#include "shop/payment/PopupCNPayment.h"
#include "social/ChallengePageUI.h"
#include "social/PopupFriendList.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

constexpr float kCleanUpSeconds = 10;
constexpr float kMusicFadeSeconds = 0.1f;
constexpr float kWelcomeDelaySeconds = 0.2f;
constexpr float kPurchaseRecoveryDelaySeconds = 2;
constexpr float kNoABGroup = -1;
constexpr std::string_view kWelcomePlate = "02_Welcome";

Routine CleanUpBindings() {
    while (true) {
        co_await Seconds(kCleanUpSeconds);
        MPBehaviour::CleanUp();
        MPBehaviour::ShowStats();
    }
}

void LoadProfile() {
    Game::SetGamePlayer(
        GamePlayer::LoadOrCreate(Game::settings().CNVersion ? CloudKit::CN_LOGINID : GamePlayer::SaveCloudID()));

    GamePlayer& player = *Game::gamePlayer;
    if (player.ABGrp == kNoABGroup) {
        player.ABGrp = Game::TempABGroup;
        Console::Info("ABGen");
    }
    Console::Info("AB{}", player.ABGrp);
}

bool KnowsSeason(GamePlayer& player) {
    return player.ActiveSeason->ID != 0 && TrophyHuntWeek::GetCurrentWeek(player.RemoteSeason->ID, player);
}

/// A view that fails must not keep the player on the loading screen.
void RunGuarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        LHelp::ThrowExceptionLater(error);
    }
}

/// A step that changes the profile, whose views then draw the change once, each in the guard: a page that cannot draw
/// keeps neither the other views from showing it nor the player from the rest of the start-up.
void ChangeProfile(const std::function<void()>& change) {
    RunGuarded([&] { NotificationBatch::Run(Game::gamePlayer, change, RunGuarded); });
}

template <class View, class Step>
void Guarded(Step step) {
    RunGuarded([&] { Singleton<View>::DoIfNotNull(step); });
}

template <class View>
void Bind() {
    Guarded<View>([](View& view) { view.Assign(Game::gamePlayer); });
}

/// A challenge that the player has joined gets its header bound, which fetches its standings while it is shown.
void BindDailyStarsHeader() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (player && !player->DailyStars.empty() && player->DailyStars.front()->ID != 0) {
        Guarded<ChallengePageUI>(
            [&](ChallengePageUI& page) { page.DailyStarsHeaderItem->Assign(player->DailyStars.front()->ToData()); });
    }
}

bool IsSwiperAtRest() {
    const Ref<HSnapSwiping> swiper = HSnapSwiping::MainInstance();
    return !swiper || !swiper->IsScrolling();
}

void LetTopBarFollow(HSnapSwiping& swiper) {
    swiper.onSnappedChanged = [](const std::string& page) {
        Singleton<TopBarUI>::DoIfNotNull([&](TopBarUI& bar) { bar.SnapChanged(page); });
    };
}

void GrantAuctionGems() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    for (const int32_t gems : std::exchange(player->auctionGems, {})) {
        player->SetHardCurrency(player->HardCurrency + gems);
    }
    MPBehaviour::NotifyChange(player);
}

void GrantFirstAuctionReward() {
    std::vector<UniAmount>& waiting = Game::gamePlayer->auctionRewards;
    const UniAmount reward = waiting.front();
    waiting.erase(waiting.begin());
    UniAmount::ExpandAndCollect({reward});
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

Routine GrantAuctionResults() {
    if (!Game::gamePlayer->auctionGems.empty()) {
        ChangeProfile(GrantAuctionGems);
    }

    while (!Game::gamePlayer || !Game::gamePlayer->auctionRewards.empty()) {
        if (Game::gamePlayer && !PopupSystem::ShowingPopup()) {
            ChangeProfile(GrantFirstAuctionReward);
        }
        co_await NextFrame();
    }
}

void CheckSupportTicket() {
    if (Game::gamePlayer && !Game::gamePlayer->SupportTicket.empty()) {
        Singleton<PopupSettings>::DoIfNotNull(
            [](PopupSettings& settings) { settings.StartRoutine(PopupSettings::SupportTicket(true)); });
    }
}

}  // namespace

void MainUI::OnStart() {
    StartRoutine(CleanUpBindings());
    SetCloudState(cloudState);

    if (!Game::gamePlayer) {
        LoadProfile();
        SeasonData::UpdateSeasonInfo();
        SessionAnalytics();
    } else if (!KnowsSeason(*Game::gamePlayer)) {
        SeasonData::UpdateSeasonInfo();
    }

    Game::RefreshLanguage();
    Singleton<Game>::DoIfNotNull([](Game& game) { game.Assign(Game::gamePlayer); });
    StartRoutine(StartUpCo(""));
}

Routine MainUI::StartUpCo(std::string page) {
    if (!page.empty()) {
        startPage = std::move(page);
    }
    co_await NextFrame();

    Audio::StopAll();
    // The pages make the profile's records of what they look up for the first time: one change for all of them,
    // which each view draws in a guard, as each page drew its binding.
    NotificationBatch::Run(Game::gamePlayer, [this] { BindPages(); }, RunGuarded);
    Audio::PlayPlaylist("MetaGame");
    Audio::FadeMusic(1, kMusicFadeSeconds);
    Game::Ready = true;
    co_await NextFrame();

    FollowUpRace();
    if (!startPage.empty()) {
        co_await NextFrame();
        HSnapSwiping::DoOnMain([this](HSnapSwiping& swiper) { swiper.ScrollTo(startPage); });
        if (startPage == LobbyPages::kChallenge) {
            Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) { page.ScrollToTop(); });
        }
    }
    BindTopBar();
    startPage.clear();
    co_await Until(IsSwiperAtRest);

    HSnapSwiping::DoOnMain(LetTopBarFollow);
    Singleton<SceneReadyMarker>::DoIfNotNull([](SceneReadyMarker& marker) { marker.Ready = true; });
    PopupFriendList::CNGeoLocation();
    Console::Info("Time since startup: {}", Time::RealNow());
    co_await Seconds(kWelcomeDelaySeconds);

    // The player may have logged out meanwhile.
    if (Game::gamePlayer) {
        Welcome();
        co_await GrantAuctionResults();
    }
    co_await PopupPiggyBank::AutoPopup(Game::gamePlayer);
    BindDailyStarsHeader();
    CheckSupportTicket();
    co_await Seconds(kPurchaseRecoveryDelaySeconds);
    Game::RunAcrossScenes(PopupCNPayment::PurchaseRecovery());
}

void MainUI::BindPages() {
    Bind<ShopUI>();
    Bind<DeckUI>();
    Bind<MainUI>();
    Bind<BottomBarUI>();
    Bind<ChallengePageUI>();
    Bind<SocialPageUI>();
}

void MainUI::FollowUpRace() {
    // The stage just raced is collected on the big event's own page.
    if (LoadingUI::Mode == GameMode::DEADLINE) {
        PopupBigEvent::Open(PopupBigEvent::kStagesPage);
    }
    // A stake's replay goes back to the betting page, where the stake can now be claimed.
    if (LoadingUI::Mode == GameMode::RACEREPLAY) {
        PopupSpeedStake::Open();
    }
    if (LoadingUI::IsChallenge() && startPage.empty()) {
        startPage = LoadingUI::Mode == GameMode::VELORANK ? LobbyPages::kSocial : LobbyPages::kChallenge;
    }
}

void MainUI::BindTopBar() {
    Guarded<TopBarUI>([this](TopBarUI& bar) {
        bar.SetTopCover(true, true);
        // A popup opened on the way back, such as the big event after one of its stages, has put its own counters on
        // the bar; it hands the bar back with those of the page when it closes.
        if (!startPage.empty() && !bar.SpecialCanvasModeEnabled) {
            bar.SnapChangedNotReAssign(startPage);
        }
        bar.Assign(Game::gamePlayer);
    });
}

void MainUI::Welcome() {
    ChangeProfile([] { Game::gamePlayer->AddPlateToUnlock(kWelcomePlate); });
    SettingsStore::SetInt("SuccessfulStart", 1);
    SettingsStore::Save();
    // A link may bring a plate or an invitation, which the profile's views draw.
    ChangeProfile([] { Singleton<Game>::DoIfNotNull([](Game& game) { game.ProcessSchema(); }); });

    if (!Game::gamePlayer->GDPR && Game::IsEUCountry() && !Game::settings().CNVersion && Device::IsAndroid()) {
        StartRoutine(GDPR());
    }
    ProfileRequests();
}

Routine MainUI::GDPR() {
    while (true) {
        co_await Until([] { return !CloudKit::CheckHasPopup(); });
        const std::optional<int> answer = co_await LastValue<int>(CloudKit::SystemPopup({
            .title = Game::localization->Get(EKey::GDPRTITLE),
            .text = Game::localization->Get(EKey::GDPRDESC),
            .ok = Game::localization->Get(EKey::GDPRACCEPT),
            .cancel = Game::localization->Get(EKey::PRIVACYPOLICIES),
        }));
        if (answer > 0) {
            break;
        }
        Device::GetPhone().shell.OpenInBrowser(Game::localization->Get(EKey::POLICIES_URL));
    }

    Game::gamePlayer->GDPR = true;
    NotifyChange(Game::gamePlayer);
}

void MainUI::ProfileRequests() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || !Game::ProfileRequests) {
        return;
    }

    for (const auto& [account, number] : Game::ProfileRequests->list) {
        if (account == player->CloudKitID && number > player->ProfileRequests) {
            player->ProfileRequests = number;
            PopupSettings::Report("👤 Player profile: " + player->Name + " (" + account + ")", false);
            return;
        }
    }
}

void MainUI::SessionAnalytics() {
    const std::shared_ptr<LowImportantData> local = Game::lowImportantData;
    if (Game::gamePlayer && local) {
        local->SessionRaces = 0;
        local->AdRequests = 0;
        local->AdRequestsSuccessful = 0;
        local->LastLogin = GamePlayer::Now().ToBinary();
        local->Save();
    }
}

}  // namespace vt
