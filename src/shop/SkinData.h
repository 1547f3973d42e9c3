#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmountList.h"
#include "platform/scene/Ref.h"

namespace vt {

class MetaModifier;
struct LiverySetup;
struct UserAdditionalData;

enum class SkinTier : int32_t { Tier1, Tier2, Tier3 };

/// One look of a car: its stock paint, a skin of the catalogue, or one of the player's liveries.
struct SkinData {
    std::string SkinName;  ///< the car's name for its stock paint, a livery's id, or empty for "coming soon"
    SkinTier Tier = SkinTier::Tier1;
    MetaGame::ECard ForCar = MetaGame::ECard::TRUE86;
    UniAmountList Price;  ///< empty for a free one
    bool Exclusive = false;
    bool Livery = false;
    OptionalRef<MetaModifier> Modifier;
    std::string BundledPlate;
    std::string BundledLiverySkin;  ///< the skin whose liveries are listed with this one

    // Run-time state.
    std::shared_ptr<LiverySetup> setup;  ///< the livery that the record was made for

    bool IsOriginal() const;
    bool IsLimitedSkin() const { return Exclusive; }
    bool HasPrice() const { return !Price.Items.empty(); }
    /// The skin that the 3D car is spawned with: a livery's base skin, and otherwise the skin itself.
    std::string Get3DSkinName() const;
    /// Whether a car that carries these cosmetics wears this skin. None equipped means the stock one.
    bool IsInUse(const UserAdditionalData& worn) const;
};

}  // namespace vt
