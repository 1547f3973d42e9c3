/*
 * Describes the fitter's field and its possible values for reflection.
 */
#include "platform/ui/layout/SizeFitter.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(SizeFitter::Fit, Width, Height, Both);
VT_CLASS(SizeFitter, Element, fit);

}  // namespace vt
