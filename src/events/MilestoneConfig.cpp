#include "events/MilestoneConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(EMilestoneBGType, Normal, Special, Loop);
VT_RECORD(MilestoneStep, Requirement, Rewards, BgType, ID, HideLine, ForceLocked, PreRequirement);
VT_CLASS(MilestoneConfig, Asset, Steps);

}  // namespace vt
