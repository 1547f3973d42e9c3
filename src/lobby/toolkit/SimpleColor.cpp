/*
 * Registers the shared colour asset, with color as its described field.
 */
#include "lobby/toolkit/SimpleColor.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(SimpleColor, Asset, color);

}  // namespace vt
