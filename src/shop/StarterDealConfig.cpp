#include "shop/StarterDealConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(StarterDealConfig, ScriptableObjectSafer, IAP, DurationSeconds, StartingLeague, LimitStartLeagueMax, Car,
         SkinReward, OtherRewards);

}  // namespace vt
