/*
 * Describes the layer types to the reflection code; the run-time flag `isActive` is left out.
 */
#include "livery/LiveryInstance.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(LiverySpecialID, MAINCOLOR, SECONDARYCOLOR, WINDOWCOLOR, GROUNDLIGHTCOLOR, RIMCOLOR);
VT_RECORD(LiveryVector, x, y);
VT_RECORD(LiveryInstance, ID, c, t, p, r, s, m, h, f);

}  // namespace vt
