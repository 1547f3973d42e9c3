#include "social/ChallengePageUI.h"

#include "framework/component/MPBehaviour.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"
#include "progress/DailyStarsBaseData.h"
#include "progress/DailyStarsData.h"
#include "progress/screens/DailyStarsHeaderItem.h"
#include "progress/screens/DailyStarsOfferItem.h"

namespace vt {

VT_CLASS(ChallengePageUI, MPBehaviour, singleton, DailyStarsOfferItem, DailyStarsHeaderItem, OfferItems, scroll,
         CancelButton);
VT_METHODS(ChallengePageUI, Cancel, ScrollToTop);

namespace {

constexpr float kCancelWaitSeconds = 120;
constexpr float kDebugCancelWaitSeconds = 1;
/// The least time between two requests of a challenge that is not open.
constexpr float kClosedRefreshSeconds = 90;

float CancelWait() {
    return Game::isDebugBuild() ? kDebugCancelWaitSeconds : kCancelWaitSeconds;
}

}  // namespace

void ChallengePageUI::OnWake() {
    MPBehaviourOf::OnWake();
    DailyStarsHeaderItem->Joining = false;
}

void ChallengePageUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (!player) {
        return;
    }
    SetActiveIfNeeded(CancelButton, ShouldShowCancelButton());
    // TODO(social): the friend bar, the rate widget, the chat, the development tools and the push notifications.
    // TODO(events): the time-trial and solo entries and headers.
    DailyStarsOfferItem->Assign(Game::settings().DailyStarsConfig);

    if (!Current) {
        for (const Ref<Node>& entry : OfferItems) {
            SetActiveIfNeeded(entry, true);
        }
        SetActiveIfNeeded(DailyStarsHeaderItem, false);
    } else {
        ShowOpenChallenge();
    }
    RefreshClosedChallenges(player);
}

void ChallengePageUI::ShowOpenChallenge() {
    for (const Ref<Node>& entry : OfferItems) {
        SetActiveIfNeeded(entry, false);
    }

    const auto challenge = std::dynamic_pointer_cast<DailyStarsBaseData>(Current);
    SetActiveIfNeeded(DailyStarsHeaderItem, challenge != nullptr);
    if (challenge) {
        DailyStarsHeaderItem->Assign(challenge->ToData());
    }
}

void ChallengePageUI::RefreshClosedChallenges(const std::shared_ptr<GamePlayer>& player) const {
    if (std::dynamic_pointer_cast<DailyStarsBaseData>(Current) || player->DailyStars.empty()) {
        return;
    }
    if (const auto challenge = player->DailyStars.front()->ToData()) {
        DailyStarsHeaderItem->GetDailyChallenge(challenge, kClosedRefreshSeconds, /*autoRefresh=*/true);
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
    Cancelling = false;
    Current = nullptr;
    SetActiveIfNeeded(CancelButton, false);
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        player->SpeedHunters.clear();
        player->DailyStars.clear();
        NotifyChange(player);
    }
    Singleton<MVNetwork>::DoIfNotNull([](MVNetwork& network) {
        network.ClearMessages();
        network.Restart(true);
    });
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

void ChallengePageUI::ScrollToTop() const {
    // TODO(events): while the solo header is shown, scroll to the player's current stage instead.
    scroll->SetVerticalPosition(1);
    scroll->Stop();
}

}  // namespace vt
