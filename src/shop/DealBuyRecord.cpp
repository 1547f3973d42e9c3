/*
 * Lists the fields of a purchase record for reflection.
 */
#include "shop/DealBuyRecord.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(DealBuyRecord, Id, Time, Amount);

}  // namespace vt
