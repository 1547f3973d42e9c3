#include "progress/NewTaskRecord.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(NewTaskRecord, L, S, ID);

}  // namespace vt
