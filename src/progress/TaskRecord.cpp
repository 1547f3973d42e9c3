/*
 * Describes the fields of the earlier task record to reflection.
 */
#include "progress/TaskRecord.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(TaskRecord, Type, MaxStep, Expiration, League, Step, Claimed, DefID);

}  // namespace vt
