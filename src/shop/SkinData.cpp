/*
 * Answers which skin a record stands for, both on the 3D model and against a car's equipped
 * cosmetics. `SkinName` is the key throughout: for a livery it holds the id as text, so ids are
 * turned into strings before they are compared.
 */
#include "shop/SkinData.h"

#include <algorithm>

#include "car/stats/MetaModifier.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/controller/Game.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"

namespace vt {

VT_ENUM(SkinTier, Tier1, Tier2, Tier3);
VT_RECORD(SkinData, SkinName, Tier, ForCar, Price, Exclusive, Livery, Modifier, BundledPlate, BundledLiverySkin);

bool SkinData::IsOriginal() const {
    return SkinName == EnumName(ForCar);
}

std::string SkinData::Get3DSkinName() const {
    if (!Livery) {
        return SkinName;
    }
    // The cached livery comes before `setup`, and the record's own name is the last resort. A
    // record named "42" takes the base skin of the cached livery whose ID is 42.
    if (Game::gamePlayer) {
        const auto& cached = LiveryDataOperation::LiveriesCache;
        const auto own = std::ranges::find_if(
            cached, [this](const auto& livery) { return livery && std::to_string(livery->ID) == SkinName; });
        if (own != cached.end()) {
            return (*own)->skin;
        }
    }
    return setup ? setup->skin : SkinName;
}

bool SkinData::IsInUse(const UserAdditionalData& worn) const {
    // An equipped livery takes precedence over the equipped skin, so the skin beneath it does not
    // count as worn.
    const std::string equipped = worn.livery ? std::to_string(worn.livery->ID) : worn.skin;
    return SkinName == equipped || (equipped.empty() && IsOriginal());
}

}  // namespace vt
