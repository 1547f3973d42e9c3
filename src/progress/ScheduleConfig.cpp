#include "progress/ScheduleConfig.h"

#include "events/ActivityRewardsSettings.h"
#include "events/BigEventConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "garage/packs/GachaConfig.h"
#include "platform/core/reflect/Describe.h"
#include "shop/ShopDealConfig.h"

namespace vt {

VT_RECORD(ScheduleItem, FeaturingStart, FeaturingEnd, Gacha, ShopDeal, BigEvent, SpeedStakeEvent, VIP, Cars, Plates,
          IsNew, IsFlashback, ResetFirstTimeGemDeals);
VT_CLASS(ScheduleConfig, Asset, Schedule);

}  // namespace vt
