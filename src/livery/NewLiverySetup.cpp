/*
 * Describes the two fields of a stored livery to reflection.
 */
#include "livery/NewLiverySetup.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(NewLiverySetup, ID, L);

}  // namespace vt
