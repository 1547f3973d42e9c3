/*
 * Registers the asset that holds a plain list of colours.
 */
#include "lobby/toolkit/SimpleColorSet.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(SimpleColorSet, Asset, Colors);

}  // namespace vt
