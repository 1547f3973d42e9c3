#include "events/SpeedStakeEventConfig.h"

#include "garage/packs/GachaConfig.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(BetRatio, Ratio, WinnerReward, LoserReward, WinnerReward_Two, LoserReward_Two);
VT_ENUM(SpeedStakeEventConfig::Tier, Tier1, Tier2, Tier3);
VT_CLASS(SpeedStakeEventConfig, ScriptableObjectSafer, UnlocksAt, PlateFrame, PlateFrameValidityDays,
         PlateFrameTopPositions, AdditionalScheduleMinutes, LoopValue, ScheduleStart, ScheduleEnd, Ratios, Tiers,
         RaiseChipLimit, ChipLessThan, LRewards, Tasks, Milestones, LoopMilestones, DailyDeals, EventDeals, CarOffer,
         CarOfferCount, BigOffers, SmallOffers, EndConversionTemplate, ConversionToCoinAmount);
VT_RECORD(StakeTierConfig, Tier, DurationSeconds, Leagues, BetStep, MaxBets);

}  // namespace vt
