/*
 * Describes a saved set by its name and part ids, not the parts themselves.
 */
#include "garage/parts/PartSet.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(PartSet, Name, PartIDs);

}  // namespace vt
