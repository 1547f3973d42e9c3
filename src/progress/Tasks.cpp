#include "progress/Tasks.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(Tasks, Records, C, R, E);

}  // namespace vt
