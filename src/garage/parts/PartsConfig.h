#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class MetaModifier;
class PartDefinition;
struct PartInstance;

/// Every part and enhancement that there is, and the rules for improving parts.
class PartsConfig : public Asset {
public:
    /// What the name of an enhancement of each tier ends with.
    static constexpr std::array<std::string_view, 4> tierLevels{"_T1", "_T2", "_T3", "_T4"};

    // What the ids of each slot's parts begin with.
    static constexpr std::string_view Turbo = "Turbo_";
    static constexpr std::string_view Ecu = "ECU_";
    static constexpr std::string_view Damper = "Damper_";
    static constexpr std::string_view Tire = "Tire_";

    static constexpr int kPartsPerFuse = 4;
    static constexpr size_t kMaxEnhancements = 2;

    std::vector<Ref<PartDefinition>> Set;
    MetaGame::League UnlocksAt{};
    std::vector<UniAmount> FuseEnhanceCosts;             ///< by the rarity of the part in the first slot
    MetaGame::Rank MaxPartRank = MetaGame::Rank::Tier4;  ///< parts of this rarity fuse no further
    MetaGame::Rank EnhanceMinRank = MetaGame::Rank::Tier4;
    int32_t MaxPartStorage = 128;  ///< a player who holds more cannot buy part packs
    std::vector<Ref<MetaModifier>> EnhancingModifiers;

    /// None for an unknown name.
    Ref<MetaModifier> GetEmod(std::string_view name) const;
    /// From 1 to 4; 0 for a name without a tier.
    static int32_t TierOfEmod(std::string_view name);
    const UniAmount& GetFuseEnhanceCost(const PartInstance& part) const;

    // The first of `parts` decides. The results take new part ids; paying and the inventory are the caller's concern.

    /// Null when the line has no higher rarity.
    std::shared_ptr<PartInstance> Fuse(std::span<const std::shared_ptr<PartInstance>> parts) const;

    /// Two outcomes to choose from, fixed by the number of enhancements that the player has made. Either may be null.
    using EnhanceResults = std::array<std::shared_ptr<PartInstance>, 2>;
    EnhanceResults Enhance(std::span<const std::shared_ptr<PartInstance>> parts) const;

private:
    void Enahnace_Add(EnhanceResults& results, const PartInstance& main) const;
    void Enahnace_Increase(EnhanceResults& results, const PartInstance& main, std::vector<size_t>& increased) const;
};

}  // namespace vt
