/*
 * Describes the record of a bought deal for reflection.
 */
#include "shop/SpecialDealState.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SpecialDealState, processed, id);

}  // namespace vt
