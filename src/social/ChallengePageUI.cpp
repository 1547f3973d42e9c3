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
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupSettings.h"
#include "online/CloudKit.h"
#include "online/network/MVNetwork.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LineLayout.h"
#include "progress/DailyStarsBaseData.h"
#include "progress/DailyStarsData.h"
#include "progress/screens/DailyStarsHeaderItem.h"
#include "progress/screens/DailyStarsOfferItem.h"
#include "rendering/DynamicTargetFPS.h"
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
/// Between the view's top and the row that is scrolled to: room for the header above the first stage.
constexpr float kRowScrollMargin = 298;
constexpr float kSoloScrollSeconds = 1;
constexpr float kChatScrollSeconds = 1;
constexpr int32_t kRowsAboveCurrentSolo = 2;
/// Long enough for a test to see the challenge end.
constexpr int64_t kShortenedSeconds = 15;

float CancelWait() {
    return Game::isDebugBuild() ? kDebugCancelWaitSeconds : kCancelWaitSeconds;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void ChallengePageUI::OnWake() {
    MPBehaviourOf::OnWake();
    SpeedHunterHeaderItem::Sending = nullptr;
    DailyStarsHeaderItem->Joining = false;
}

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
            tool->SetSiblingIndex(static_cast<int>(tool->Parent() ? tool->Parent()->Children().size() : 0));
        }
    }
    SetActiveIfNeeded(InputBarGroup, showInputBar);
}

void ChallengePageUI::ShowOpenChallenge(bool& showInputBar) {
    SetActiveIfNeeded(RateWidget, false);
    for (const Ref<Node>& entry : OfferItems) {
        SetActiveIfNeeded(entry, false);
    }
    showInputBar = false;
    const auto room = std::dynamic_pointer_cast<SpeedHunterBaseData>(Current);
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
    if (!UpdatingData.empty() && Time::Frame() - LastUpdateFrame > kFlushFrames) {
        // The kinds were taken in and announced; one more refresh once they settle, and they are done.
        LastUpdateFrame = Time::Frame();
        UpdatingData.clear();
        NotifyChange(player);
    }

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
    UpdatedData = true;
    if (!types) {
        return;
    }
    std::vector<std::string> fresh;
    for (const std::string& type : *types) {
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
        return player && player->Now() <= Game::CorrectedNow() && CloudKit::Instance && !player->CloudKitID.empty();
    };
    while (!isReady()) {
        co_await Seconds(kConnectionPollSeconds);
    }
    checkingConnection = false;
    if (!UpdatedData && UpdatingData.empty()) {
        UpdatedData = true;
        UpdateData(nullptr);
    }
}

void ChallengePageUI::RegisterForCancel() {
    Cancelling = true;
    CancelingWaitStart = Time::Now();
    StartRoutine(RedrawAfterWait());
}

Routine ChallengePageUI::RedrawAfterWait() {
    co_await Seconds(CancelWait());
    ReAssign();
}

void ChallengePageUI::UnRegisterForCancel() {
    Cancelling = false;
}

bool ChallengePageUI::ShouldShowCancelButton() const {
    return Cancelling && Time::Now() - CancelingWaitStart > CancelWait();
}

void ChallengePageUI::Cancel() {
    StopAllRoutines();
    checkingConnection = false;
    scrolling = false;
    Cancelling = false;
    Current = nullptr;
    SetActiveIfNeeded(CancelButton, false);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (player) {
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

void ChallengePageUI::ResetToTop() const {
    scroll->SetVerticalPosition(1);
    if (scroll->content) {
        scroll->content->SetAnchoredPosition({0, 0});
    }
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    scroll->Stop();
}

void ChallengePageUI::RebuildContent() const {
    if (scroll->content) {
        for (int i = 0; i < 3; ++i) {
            Layout::RebuildNow(*scroll->content);
        }
    }
}

void ChallengePageUI::ScrollToTop() {
    if (!scroll) {
        return;
    }
    if (SoloHeaderItem && SoloHeaderItem->GetNode().IsActive()) {
        StartRoutine(ScrollToSoloWhenReady());
    } else {
        ResetToTop();
    }
}

Routine ChallengePageUI::ScrollToSoloWhenReady() {
    while (!SceneReadyMarker::IsSceneReady()) {
        co_await NextFrame();
    }
    co_await NextFrame();
    RebuildContent();
    co_await NextFrame();
    ScrollToCurrentSolo();
}

int32_t ChallengePageUI::CurrentSoloRow(const std::vector<std::pair<int32_t, int32_t>>& stages) {
    int32_t candidate = -1;
    bool counts = true;
    for (int32_t i = 0; i < std::ssize(stages); ++i) {
        const auto [stars, collected] = stages[i];
        if (!counts && stars <= 0) {
            continue;
        }
        candidate = i;
        if (stars == 0) {
            counts = false;
        }
        if (collected < stars) {
            break;
        }
    }
    return candidate < 0 ? -1 : std::max(candidate - kRowsAboveCurrentSolo, 0);
}

void ChallengePageUI::ScrollToCurrentSolo() {
    if (!scroll || !SoloHeaderItem) {
        return;
    }
    RebuildContent();
    ResetToTop();

    std::vector<std::pair<int32_t, int32_t>> stages;
    std::vector<Ref<Rect>> rows;
    for (const Ref<SoloStageItem>& item : SoloHeaderItem->Items) {
        const auto stage = item ? item->AssignedTo() : nullptr;
        if (stage) {
            stages.emplace_back(stage->Stars, stage->Collected);
            rows.push_back(item->GetNode().Get<Rect>());
        }
    }
    const int32_t row = CurrentSoloRow(stages);
    if (row >= 0) {
        StartRoutine(ScrollToRow(rows[row], kSoloScrollSeconds));
    }
}

Routine ChallengePageUI::ScrollToRow(Ref<Rect> row, float seconds) {
    // The position at which the row's top rests a margin below the view's top, found again each frame while the
    // layout settles.
    const auto target = [&] {
        const Ref<Rect> content = scroll->content;
        const Ref<Rect> view = scroll->GetNode().Get<Rect>();
        if (!content || !view || !row) {
            return 1.0f;
        }
        const float below = content->Box().max.y - row->BoxIn(content->GetNode()).max.y - kRowScrollMargin;
        const float range = content->Height() - view->Height();
        return range > 0 ? Clamp01(1 - below / range) : 1.0f;
    };

    const float start = Time::Now();
    while (Time::Now() - start < seconds) {
        const float position = scroll->Position().y;
        const float share = Clamp01((Time::Now() - start) / seconds);
        scroll->SetVerticalPosition(Clamp01(position + share * (target() - position)));
        co_await NextFrame();
    }
    scroll->SetVerticalPosition(Clamp01(target()));
}

void ChallengePageUI::ScrollToChat() {
    if (!scroll || scrolling) {
        return;
    }
    scrolling = true;
    StartRoutine(ScrollToBottom());
}

Routine ChallengePageUI::ScrollToBottom() {
    const float start = Time::Now();
    while (Time::Now() - start < kChatScrollSeconds) {
        const float position = scroll->Position().y;
        const float share = Clamp01((Time::Now() - start) / kChatScrollSeconds);
        scroll->SetVerticalPosition(Clamp01(position + share * (0 - position)));
        co_await NextFrame();
    }
    scrolling = false;
}

void ChallengePageUI::ScrollChanged(Vec2 velocity) const {
    if (velocity.x * velocity.x + velocity.y * velocity.y > 0.001f) {
        DynamicTargetFPS::SetFPSBoost();
    }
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

}  // namespace vt
