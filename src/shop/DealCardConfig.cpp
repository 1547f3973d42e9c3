/*
 * Describes the day passes and their kinds for reflection; the rules that use these values are in
 * DealCardData.
 */
#include "shop/DealCardConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(ECardType, MonthlyCard, AdfreeCard, ExclusiveCard, EssentialCard);
VT_CLASS(DealCardConfig, Asset, InstantRewards, DailyRewards, Count, LimitCount, SkipsAds, Magnet, ExtraMaxEnergy,
         ExtraFastIdleChance, ExtraIdleHour, Value, ConditionedOnOther, IAP);

}  // namespace vt
