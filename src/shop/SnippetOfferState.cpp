/*
 * Describes the fields of a drawn shop offer for reflection.
 */
#include "shop/SnippetOfferState.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SnippetOfferState, Reward, Cost, Left, Discnt);

}  // namespace vt
