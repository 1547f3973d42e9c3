/*
 * Describes the two masks; the scan and hit testing apply them.
 */
#include "platform/ui/canvas/Masks.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(RectMask, Element, padding);
VT_CLASS(SpriteMask, Element, showGraphic);

}  // namespace vt
