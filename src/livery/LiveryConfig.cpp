#include "livery/LiveryConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SkinLiveryConfig, skin, defaultStickerColor, SpecialLiveries);
VT_RECORD(SpecialColors, ID, Color);
VT_CLASS(LiveryConfig, Asset, Enabled, UnlockLeague, MaxLayers, SkinSlots, SkinLiveryConfigs, LiveryCollection,
         ScaleCurve, SpecialColors);

}  // namespace vt
