#include "framework/utilities/CommingSoonOfferItem.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

// Registers the component with reflection under `MPBehaviour`, with no fields.
VT_CLASS(CommingSoonOfferItem, MPBehaviour);

}  // namespace vt
