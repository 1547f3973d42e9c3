#include "events/ActivityRewardsSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(ActivityTier, RMBRequirement, Rewards, AlternativeRewards);
VT_CLASS(ActivityRewardsSettings, ScriptableObjectSafer, ID, BaseIAP, UnlockLeague, IsLocalTime, Duration,
         CanBeInParallel, Tiers);

}  // namespace vt
