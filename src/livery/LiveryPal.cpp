#include "livery/LiveryPal.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(LiveryPalDefinition, Comment, Method, Static, HueOffset, SaturationModifier, BrightnessModifier);
VT_CLASS(LiveryPal, Asset, DefaultColor, Defs);
VT_CLASS(LiveryPalGroup, Asset, palettes, DefaultPalette);

}  // namespace vt
