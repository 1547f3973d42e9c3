#include "events/VeloRankStateBase.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(VeloRankStateBase, ID);

}  // namespace vt
