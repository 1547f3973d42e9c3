#include "progress/TaskDefinition.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(TaskDefinition, ID, Type, Steps, Reward, RewardToken);

}  // namespace vt
