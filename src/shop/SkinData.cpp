#include "shop/SkinData.h"

#include "car/stats/MetaModifier.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"

namespace vt {

VT_ENUM(SkinTier, Tier1, Tier2, Tier3);
VT_RECORD(SkinData, SkinName, Tier, ForCar, Price, Exclusive, Livery, Modifier, BundledPlate, BundledLiverySkin);

bool SkinData::IsOriginal() const {
    return SkinName == EnumName(ForCar);
}

}  // namespace vt
