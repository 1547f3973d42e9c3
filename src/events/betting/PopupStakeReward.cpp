/*
 * Lists the rewards for the ranks of the betting board, bound to the current player, and leads
 * back to the betting page when closed.
 */
#include "events/betting/PopupStakeReward.h"

#include "events/SpeedStakeEventConfig.h"
#include "events/betting/PopupSpeedStake.h"
#include "framework/popups/PopupSystem.h"
#include "framework/popups/rows/RewardsItem.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(PopupStakeReward, MPBehaviour, singleton, popup);
VT_METHODS(PopupStakeReward, OnClose);

void PopupStakeReward::Open() {
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        ShowPopup<PopupStakeReward>(player);
    }
}

void PopupStakeReward::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    // The rows come from the event's settings; the player only serves as the binding.
    AssignSubArray(Game::settings().SpeedStakeEvent->GetLeaderboardRewards(), Rows);
}

void PopupStakeReward::OnClose() {
    // Hiding must precede Open, or it would take the betting page down too.
    popup.popupSystem->HideAllPopups();
    PopupSpeedStake::Open();
}

}  // namespace vt
