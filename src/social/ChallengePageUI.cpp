/*
 * Drives the challenges page from one static, Current: when it is null the offers are listed,
 * otherwise the matching header replaces them. Assign redraws the whole page from the player and
 * Current, and also starts the connection check and the refresh of challenges that are not open.
 * OnFrame collects push notifications and passes their kinds to UpdateData, which queues new ones
 * and announces a change. Header requests register here, so that a long wait brings up the cancel
 * button, and Cancel drops all challenge state and reloads the lobby.
 */
#include "social/ChallengePageUI.h"

#include <algorithm>

#include "events/SoloChallengeData.h"
#include "events/SoloStageData.h"
#include "events/SpeedHunterConfig.h"
#include "events/SpeedHunterData.h"
#include "events/rooms/SpeedHunterHeaderItem.h"
#include "events/rooms/SpeedHunterOfferItem.h"
#include "events/solo/SoloViews.h"
#include "framework/component/MPBehaviour.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupSettings.h"
#include "online/CloudKit.h"
#include "online/network/MVNetwork.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/layout/LineLayout.h"
#include "progress/DailyStarsBaseData.h"
#include "progress/DailyStarsData.h"
#include "progress/screens/DailyStarsHeaderItem.h"
#include "progress/screens/DailyStarsOfferItem.h"
#include "social/FriendData.h"
#include "social/PopupFriendList.h"
#include "social/PopupLeaderboard.h"
#include "social/chat/ChallengeChatUI.h"

namespace vt {

VT_RECORD(NotificationJson, m);
VT_CLASS(ChallengePageUI, MPBehaviour, singleton, RateWidget, SpeedHunterOfferItem, SpeedHunterHeaderItem,
         SoloOfferItem, SoloHeaderItem, DailyStarsOfferItem, DailyStarsHeaderItem, OfferItems, scroll, DevelopmentOnly,
         CancelButton, chatUI, SendingMessageIndicator, InputBarGroup, FriendManagement, Content, TopSpaceWithFriendBar,
         TopSpaceWithoutFriendBar);
VT_METHODS(ChallengePageUI, Cancel, UnAssign, ScrollToTop, ScrollToChat, ScrollChanged, RateGame, OnNotifications,
           FriendList, FriendAdd, FriendLeaderboard, ShortenChallenge);

namespace {

constexpr float kCancelWaitSeconds = 120;
constexpr float kDebugCancelWaitSeconds = 1;
/// The least time between two requests of a challenge that is not open.
constexpr float kClosedRefreshSeconds = 90;
/// Frames between two refreshes that pending notifications ask.
constexpr int32_t kFlushFrames = 10;
constexpr float kConnectionPollSeconds = 0.2f;
/// Long enough for a test to see the challenge end.
constexpr int64_t kShortenedSeconds = 15;

float CancelWait() {
    return Game::isDebugBuild() ? kDebugCancelWaitSeconds : kCancelWaitSeconds;
}

}  // namespace

void ChallengePageUI::OnWake() {
    MPBehaviourOf::OnWake();
    // Sending is static and would otherwise carry a value from an earlier page into this one.
    SpeedHunterHeaderItem::Sending = nullptr;
    DailyStarsHeaderItem->Joining = false;
}

// Also the way to redraw: ReAssign leads back here, so each step sets a node's state outright, on
// or off, instead of relying on what the last pass left.
void ChallengePageUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (!player) {
        return;
    }
    const bool isDebug = Game::isDebugBuild();
    for (const Ref<Node>& tool : DevelopmentOnly) {
        SetActiveIfNeeded(tool, isDebug);
    }
    SetActiveIfNeeded(CancelButton, ShouldShowCancelButton());
    // The friend bar needs an account id and gives way to an open challenge; the top padding below
    // follows the same flag.
    const bool showFriendBar = !player->CloudKitID.empty() && !Current;
    SetActiveIfNeeded(FriendManagement, showFriendBar);

    const GameSettings& settings = Game::settings();
    SpeedHunterOfferItem->Assign(settings.SpeedHunterConfig);
    SoloOfferItem->Assign(settings.SoloChallengeConfig);
    DailyStarsOfferItem->Assign(settings.DailyStarsConfig);

    bool showInputBar = false;
    if (!Current) {
        for (const Ref<Node>& entry : OfferItems) {
            SetActiveIfNeeded(entry, true);
        }
        SetActiveIfNeeded(chatUI, false);
        SetActiveIfNeeded(SpeedHunterHeaderItem, false);
        SetActiveIfNeeded(SoloHeaderItem, false);
        SetActiveIfNeeded(DailyStarsHeaderItem, false);
        SetActiveIfNeeded(RateWidget, ShouldShowRateWidget());
    } else {
        // Sets the flag to true only for a speed hunter room that fits this build; solo and daily
        // stars challenges leave the input bar hidden.
        ShowOpenChallenge(showInputBar);
    }
    RefreshClosedChallenges(player);

    if (Content) {
        Edges padding = Content->Padding();
        padding.top = static_cast<float>(showFriendBar ? TopSpaceWithFriendBar : TopSpaceWithoutFriendBar);
        Content->SetPadding(padding);
    }
    chatUI->Assign(player);
    CheckConnection();
    for (const Ref<Node>& tool : DevelopmentOnly) {
        if (tool) {
            // The index asked for is the parent's child count, which puts the tool behind its
            // siblings: with five children it is 5, past the last slot, 4.
            tool->SetSiblingIndex(static_cast<int>(tool->Parent() ? tool->Parent()->Children().size() : 0));
        }
    }
    SetActiveIfNeeded(InputBarGroup, showInputBar);
}

// Current holds one kind of challenge, so at most one of the three casts below succeeds. The
// headers of the other kinds are switched off by their failed casts.
void ChallengePageUI::ShowOpenChallenge(bool& showInputBar) {
    SetActiveIfNeeded(RateWidget, false);
    for (const Ref<Node>& entry : OfferItems) {
        SetActiveIfNeeded(entry, false);
    }
    showInputBar = false;
    const auto room = std::dynamic_pointer_cast<SpeedHunterBaseData>(Current);
    // Debug and release rooms are kept apart: the chat, header and input bar open only when the
    // room's kind matches the build's.
    if (room && room->IsDebug == Game::isDebugBuild()) {
        SetActiveIfNeeded(chatUI, true);
        SetActiveIfNeeded(SpeedHunterHeaderItem, true);
        SpeedHunterHeaderItem->Assign(room->ToData());
        showInputBar = true;
    } else if (room) {
        // A room that a build of the other kind joined.
        if (const std::shared_ptr<GamePlayer> player = AssignedTo()) {
            player->SpeedHunters.clear();
        }
    } else {
        SetActiveIfNeeded(SpeedHunterHeaderItem, false);
    }

    const auto solo = std::dynamic_pointer_cast<SoloChallengeData>(Current);
    SetActiveIfNeeded(SoloHeaderItem, solo != nullptr);
    if (solo) {
        SetActiveIfNeeded(chatUI, false);
        SoloHeaderItem->Assign(solo);
    }

    const auto daily = std::dynamic_pointer_cast<DailyStarsBaseData>(Current);
    SetActiveIfNeeded(DailyStarsHeaderItem, daily != nullptr);
    if (daily) {
        SetActiveIfNeeded(chatUI, false);
        DailyStarsHeaderItem->Assign(daily->ToData());
    }
}

// Keeps the player's stored challenges up to date while they are not the open one. The time passed
// along is the least gap between requests, so frequent redraws do not mean frequent requests.
void ChallengePageUI::RefreshClosedChallenges(const std::shared_ptr<GamePlayer>& player) const {
    if (!std::dynamic_pointer_cast<SpeedHunterBaseData>(Current) && !player->SpeedHunters.empty() &&
        player->SpeedHunters.front()) {
        SpeedHunterHeaderItem::JoinOrUpdate(player->SpeedHunters.front()->ToData(), kClosedRefreshSeconds,
                                            /*autoRefresh=*/true);
    }
    if (std::dynamic_pointer_cast<DailyStarsBaseData>(Current) || player->DailyStars.empty()) {
        return;
    }
    if (const auto challenge = player->DailyStars.front()->ToData()) {
        DailyStarsHeaderItem->GetDailyChallenge(challenge, kClosedRefreshSeconds, /*autoRefresh=*/true);
    }
}

void ChallengePageUI::OnFrame() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!player) {
        return;
    }
    // The gap is counted from the previous flush, not from a kind's arrival. After a flush in
    // frame 100 the next can come in frame 111, while a kind that arrives in frame 500 is flushed
    // in frame 501.
    if (!UpdatingData.empty() && Time::Frame() - LastUpdateFrame > kFlushFrames) {
        // The kinds were taken in and announced; one more refresh once they settle, and they are done.
        LastUpdateFrame = Time::Frame();
        // Once emptied, the list lets UpdateData accept the same kinds again.
        UpdatingData.clear();
        NotifyChange(player);
    }

    // Reached only with a player assigned; until then the payloads stay with CloudKit instead of
    // being taken and lost.
    const std::vector<std::string> payloads = CloudKit::GetNotificationsAndClear();
    if (!payloads.empty()) {
        HandleNotifications(payloads);
    }
}

void ChallengePageUI::HandleNotifications(const std::vector<std::string>& payloads) {
    bool isFriendship = false;
    std::vector<std::string> types;
    for (const std::string& payload : payloads) {
        NotificationJson notification;
        try {
            Json::ReadOver(payload, notification);
        } catch (const std::exception& error) {
            Console::Warning("An unreadable notification: {}", error.what());
            // One bad payload is skipped, and the rest of the batch is still handled.
            continue;
        }
        if (notification.m == "friendship") {
            isFriendship = true;
        } else {
            types.push_back(notification.m);
        }
    }

    if (isFriendship) {
        Singleton<PopupFriendList>::DoIfNotNull([](PopupFriendList& popup) { popup.UpdateFriends(); });
        UpdateData(nullptr);
        Console::Info("RECEIVED REMOTE NOTIFICATION FOR FRIENDSHIP");
    } else {
        UpdateData(&types);
        Console::Info("Received notifications for {}", fmt::join(types, ", "));
    }
}

void ChallengePageUI::UpdateData(const std::vector<std::string>* types) {
    // Set for a null list too, which tells WaitForConnection that no first refresh is needed.
    UpdatedData = true;
    if (!types) {
        return;
    }
    std::vector<std::string> fresh;
    for (const std::string& type : *types) {
        // Kinds that already wait are dropped: with "a" pending, a call with "a" and "b" adds just
        // "b". A call that brings nothing new ends without a redraw.
        if (std::ranges::find(UpdatingData, type) == UpdatingData.end()) {
            fresh.push_back(type);
        }
    }
    if (fresh.empty()) {
        return;
    }
    UpdatingData.insert(UpdatingData.end(), fresh.begin(), fresh.end());
    if (const std::shared_ptr<GamePlayer> player = AssignedTo()) {
        NotifyChange(player);
    }
}

void ChallengePageUI::CheckConnection() {
    // Assign calls this on each redraw; the flag keeps those calls from piling up routines.
    if (!checkingConnection) {
        checkingConnection = true;
        StartRoutine(WaitForConnection());
    }
}

Routine ChallengePageUI::WaitForConnection() {
    while (!AssignedTo()) {
        co_await NextFrame();
    }
    const auto isReady = [this] {
        const std::shared_ptr<GamePlayer> player = AssignedTo();
        // Ready means that the player's clock is not ahead of the corrected game clock, and that
        // CloudKit and an account id exist. The player is fetched anew at each poll, as it may
        // change or go away meanwhile.
        return player && player->Now() <= Game::CorrectedNow() && CloudKit::Instance && !player->CloudKitID.empty();
    };
    while (!isReady()) {
        co_await Seconds(kConnectionPollSeconds);
    }
    // Released before the update, so a later redraw can start a new check.
    checkingConnection = false;
    // Skipped when a notification has already refreshed the data or its kinds still wait.
    if (!UpdatedData && UpdatingData.empty()) {
        UpdatedData = true;
        UpdateData(nullptr);
    }
}

void ChallengePageUI::RegisterForCancel() {
    Cancelling = true;
    CancelingWaitStart = Time::Now();
    // Time passing does not redraw the page by itself, so a routine does it after the wait and
    // Assign can then show the button.
    StartRoutine(RedrawAfterWait());
}

Routine ChallengePageUI::RedrawAfterWait() {
    co_await Seconds(CancelWait());
    // UnRegisterForCancel does not stop this routine. If the request has ended by now, the redraw
    // finds Cancelling false and the button stays hidden.
    ReAssign();
}

void ChallengePageUI::UnRegisterForCancel() {
    Cancelling = false;
}

bool ChallengePageUI::ShouldShowCancelButton() const {
    return Cancelling && Time::Now() - CancelingWaitStart > CancelWait();
}

void ChallengePageUI::Cancel() {
    // Stopped routines never reach the lines that reset their flags, so the flags are reset here.
    // Otherwise CheckConnection and ScrollToChat would refuse to start again.
    StopAllRoutines();
    checkingConnection = false;
    scrolling = false;
    Cancelling = false;
    // Current outlives scene loads; left set, it would open the same challenge again in the
    // reloaded lobby.
    Current = nullptr;
    SetActiveIfNeeded(CancelButton, false);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (player) {
        // With both lists empty, RefreshClosedChallenges has nothing left to request, so the
        // dropped challenges are not fetched again.
        player->SpeedHunters.clear();
        player->DailyStars.clear();
    }
    Singleton<MVNetwork>::DoIfNotNull([](MVNetwork& network) {
        network.ClearMessages();
        network.Restart(true);
    });
    if (player) {
        NotifyChange(player);
    }
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

void ChallengePageUI::RateGame() const {
    Console::Info("RateGame");
    CloudKit::RequestReview(true);
}

void ChallengePageUI::OnNotifications() const {
    Singleton<PopupSettings>::DoIfNotNull([](PopupSettings& popup) { popup.OnNotications(); });
}

void ChallengePageUI::FriendList() const {
    ShowPopup<PopupFriendList>(FriendData::NoFriendData());
}

void ChallengePageUI::FriendAdd() const {
    PopupFriendList::AddMoreFriends(false);
}

void ChallengePageUI::FriendLeaderboard() const {
    Singleton<PopupLeaderboard>::DoIfNotNull([this](PopupLeaderboard& popup) {
        popup.Mode = LeaderboardMode::FRIENDS;
        popup.Assign(AssignedTo());
        popup.popup.Show();
    });
}

void ChallengePageUI::ShortenChallenge() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!player) {
        return;
    }
    if (!player->SpeedHunters.empty() && player->SpeedHunters.front()) {
        const auto room = player->SpeedHunters.front()->ToData();
        // Counted from the player's own clock and stored in binary form; saving comes before the
        // redraw.
        room->EndTime = (player->Now() + TimeSpan::FromSeconds(kShortenedSeconds)).ToBinary();
        room->Save();
        ReAssign();
    }
    if (!player->DailyStars.empty() && player->DailyStars.front()) {
        if (const auto challenge = player->DailyStars.front()->ToData()) {
            challenge->Save();
        }
        ReAssign();
    }
}

// Defined for the call in its initialiser, which registers Current with the engine during static
// initialisation.
const bool ChallengePageUI::forgotten = Engine::RestoreAtEnd(Current);

}  // namespace vt
