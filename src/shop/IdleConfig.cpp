#include "shop/IdleConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(IdleReward, Template, BaseRatePerHour);
VT_RECORD(IdleRewardList, Items);
VT_CLASS(IdleConfig, Asset, UnlocksAt, TickSeconds, MaxIdleTimeSeconds, QuickRewardTime, QuickRewardEnergyCost,
         QuickRewardCount, Rewards);

}  // namespace vt
