/*
 * Registers HitArea as a Graphic whose one described field is `reach`.
 */
#include "platform/ui/graphics/HitArea.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(HitArea, Graphic, reach);

}  // namespace vt
