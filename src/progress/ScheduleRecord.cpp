#include "progress/ScheduleRecord.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(ScheduleRecord, ID, EndTime);

}  // namespace vt
