/*
 * Draws one calendar day and handles the tap that claims it. Assign picks the badge from the day's
 * two flags, and OnClick tests the same flags before it marks the day in the shared calendar, pays
 * the rewards and notifies the listeners of both calendar and player.
 */
#include "progress/screens/DailyRewardItem.h"

#include <string>

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/ClaimedTypes.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "progress/DailyRewardData.h"
#include "progress/DailyRewards.h"

namespace vt {

VT_CLASS(DailyRewardItem, MPBehaviour, TitleText, Badge, ClaimedBadge, LockedBadge, Items);
VT_METHODS(DailyRewardItem, OnClick);

void DailyRewardItem::Assign(std::shared_ptr<DailyRewardData> day) {
    MPBehaviourOf::Assign(day);
    // Days count from 0, so day 0 is titled as 1.
    SetText(TitleText, Format(Game::localization->Get(Localization::EKey::DAILYREWARDSCOUNTER), day->Day + 1));
    Items->Assign(day->Rewards);
    // The three conditions exclude one another and cover every case, so exactly one badge shows. A
    // claimed day shows as claimed whatever IsBadged says.
    SetActiveIfNeeded(Badge, day->IsBadged && !day->IsClaimed);
    SetActiveIfNeeded(ClaimedBadge, day->IsClaimed);
    SetActiveIfNeeded(LockedBadge, !day->IsBadged && !day->IsClaimed);
}

void DailyRewardItem::OnClick() {
    const std::shared_ptr<DailyRewardData> day = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!day || !player) {
        return;
    }
    if (day->IsClaimed) {
        ToastSystem::Show(Localization::EKey::ALREADYCOLLECTEDHUNT);
        return;
    }
    if (!day->IsBadged) {
        ToastSystem::Show(Localization::EKey::LOCKED);
        return;
    }

    const std::shared_ptr<DailyRewards> calendar = DailyRewards::Get(*player);
    // One bit for each day: day 3 sets the bit worth 8. The 64-bit operand keeps the shift from
    // being done in int.
    calendar->ClaimedDays |= uint64_t{1} << day->Day;
    calendar->NextWeek();
    // The claim's id is its running number, so that another device's claim of the same day pays nothing here.
    const std::string id = std::to_string(calendar->TotalClaimedDays);
    if (player->CanClaimID(ClaimedTypes::DailyRewardsMain, id)) {
        UniAmount::ExpandAndCollect(day->Rewards);
        player->AddActionCounter(1);
        player->RegisterClaimedID(ClaimedTypes::DailyRewardsMain, id);
        ++calendar->TotalClaimedDays;
    }
    // Sent even when nothing was paid, because the day has been marked as claimed either way.
    NotifyChange(calendar);
    NotifyChange(player);
}

}  // namespace vt
