/*
 * Describes a part of the earlier system by its id alone.
 */
#include "garage/parts/PartInstanceOld.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(PartInstanceOld, DefID);

}  // namespace vt
