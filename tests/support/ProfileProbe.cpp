/*
 * Registers ProfileProbe for reflection, with MPBehaviour as its base.
 */
#include "tests/support/ProfileProbe.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(ProfileProbe, MPBehaviour);

}  // namespace vt
