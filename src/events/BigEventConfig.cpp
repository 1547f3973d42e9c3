#include "events/BigEventConfig.h"

#include "garage/packs/GachaConfig.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"
#include "shop/GrowthFundSettings.h"

namespace vt {

VT_RECORD(BEStage, WayPointSetIdx, MaxCount, TimeLimit, PrevConditionCount, Icon);
VT_RECORD(LuckyWheelTier, Chance, DisplaysChance, Reward);
VT_CLASS(BigEventConfig, ScriptableObjectSafer, UnlocksAt, StageHitTimeLoss, Stages, PassSettings, WheelItems,
         GuaranteeCount, DailyDeals, EventDeals, CarOffer, BigOffers, SmallOffers, EndConversionTemplate,
         ConversionToCoinAmount);

}  // namespace vt
