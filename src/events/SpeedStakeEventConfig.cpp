/*
 * Steers the betting event's course for a player: whether it is on, what the profile needs, and
 * which pages carry a badge. UpdateAll is the entry point; it resets the profile when the event's
 * name has changed, then stocks the shop, sets up tasks and, in the extra minutes, converts
 * leftovers. The badge methods only read the state that this leaves behind.
 */
#include "events/SpeedStakeEventConfig.h"

#include <algorithm>

#include "events/EEventType.h"
#include "events/EventShop.h"
#include "events/StakeRecord.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/packs/GachaConfig.h"
#include "platform/core/reflect/Describe.h"
#include "progress/ScheduleConfig.h"
#include "progress/ScheduleRecord.h"
#include "progress/TaskSettings.h"
#include "progress/TaskVersionIteration.h"
#include "progress/Tasks.h"

namespace vt {

VT_RECORD(BetRatio, Ratio, WinnerReward, LoserReward, WinnerReward_Two, LoserReward_Two);
VT_ENUM(SpeedStakeEventConfig::Tier, Tier1, Tier2, Tier3);
VT_CLASS(SpeedStakeEventConfig, ScriptableObjectSafer, UnlocksAt, PlateFrame, PlateFrameValidityDays,
         PlateFrameTopPositions, AdditionalScheduleMinutes, LoopValue, ScheduleStart, ScheduleEnd, Ratios, Tiers,
         RaiseChipLimit, ChipLessThan, LRewards, Tasks, Milestones, LoopMilestones, DailyDeals, EventDeals, CarOffer,
         CarOfferCount, BigOffers, SmallOffers, EndConversionTemplate, ConversionToCoinAmount);
VT_RECORD(StakeTierConfig, Tier, DurationSeconds, Leagues, BetStep, MaxBets);

bool SpeedStakeEventConfig::IsStart(const Player& player) {
    return Game::SStakesEnabled &&
           Game::settings().ScheduleConfig->IsScheduled(player, Ref<SpeedStakeEventConfig>(*this));
}

bool SpeedStakeEventConfig::IsEnd() {
    const auto window = Game::settings().ScheduleConfig->GetScheduleItem(Ref<SpeedStakeEventConfig>(*this));
    // An event without a schedule item counts as ended.
    return !window || GamePlayer::Now().ToUniversal() > window->GetFeaturingEnd();
}

bool SpeedStakeEventConfig::UpdateAll(const Player& player) {
    // A profile without a cloud id is left untouched, as is one for which the event is not on.
    if (!player || player->CloudKitID.empty() || !IsStart(player)) {
        return false;
    }

    bool changed = player->EventName != Name();
    if (changed) {
        // Clearing comes before the shop and task set-up below, which prepares the profile for the
        // new event.
        player->ClearSpeedStakeEventData();
        player->EventName = Name();
    } else {
        changed = TaskVersionIteration::TaskConversionStructure_SpeedStake(*player);
    }

    EventShop::Stock(*player, BigOffers, SmallOffers);

    changed |= player->NewEventTasks->UpdateExpirations(/*daily=*/false);
    for (const auto& task : Tasks) {
        // The compound assignment calls InitTask for each task, even after an earlier one reported
        // a change; a short-circuiting form would leave tasks out.
        changed |= player->NewEventTasks->InitTask(*player, task, ETaskSeries::Speed, 0);
    }

    if (IsInExtraMinutes(player)) {
        changed |= EndConversion(*player);
    }
    // The login is reported first, so that it is not skipped when something has already changed.
    return TaskSettings::EVENTLOGIN(player, EEventType::SpeedStake) || changed;
}

bool SpeedStakeEventConfig::EndConversion(GamePlayer& player) const {
    return EventShop::ConvertLeftovers(player, EndConversionTemplate, ConversionToCoinAmount);
}

bool SpeedStakeEventConfig::SpeedStakePageBadged(const GamePlayer& player) {
    return std::ranges::any_of(player.EventStakes, [](const auto& record) {
        // Needs a known expiration time, a finished stake and a side that was backed; a stake that
        // was merely followed gives no badge.
        return record->ExpirationTime != 0 && record->HasEnded() && record->Status != EStakeBettingStatus::None;
    });
}

bool SpeedStakeEventConfig::TasksPageBadged(const GamePlayer& player) {
    return player.NewEventTasks && player.NewEventTasks->HasClaimableRecord(player);
}

bool SpeedStakeEventConfig::MilestonePageBadged(const GamePlayer& player) const {
    return std::ranges::any_of(Milestones, [&](const auto& step) {
        // Reaching the requirement exactly is enough: at 100 of 100 an uncollected step is badged.
        return player.Event2 >= step->Requirement && !step->IsCollected(EMilestoneType::SpeedStake);
    });
}

bool SpeedStakeEventConfig::DealPageBadged(const GamePlayer& /*player*/) {
    // Deals stop giving a badge once the window closes, though IsStart may still hold in the extra
    // minutes.
    return !IsEnd() && EventShop::HasDealToCollect(DailyDeals);
}

bool SpeedStakeEventConfig::Badged(const GamePlayer& player) {
    return SpeedStakePageBadged(player) || TasksPageBadged(player) || MilestonePageBadged(player) ||
           DealPageBadged(player);
}

bool SpeedStakeEventConfig::IsInExtraMinutes(const Player& player) const {
    // IsEnd cannot tell: it also holds while the server has not told the time.
    const DateTime latchedEnd = DateTime::FromBinary(ScheduleRecord::Get(player, Name())->EndTime);
    // Compares with the end time kept in the player's schedule record. UpdateAll asks this only
    // after IsStart has succeeded.
    return GamePlayer::Now().ToUniversal() >= latchedEnd;
}

}  // namespace vt
