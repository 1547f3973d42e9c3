#pragma once

#include <cstdint>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class MetaModifier;
class PartDefinition;

/// Every part, and the rules for fusing and enhancing them.
class PartsConfig : public Asset {
public:
    std::vector<Ref<PartDefinition>> Set;
    MetaGame::League UnlocksAt = MetaGame::League::League1;
    std::vector<UniAmount> FuseEnhanceCosts;             ///< by the rarity of the first part
    MetaGame::Rank MaxPartRank = MetaGame::Rank::Tier4;  ///< parts of this rarity cannot be fused
    MetaGame::Rank EnhanceMinRank = MetaGame::Rank::Tier4;
    int32_t MaxPartStorage = 128;                       ///< a player who holds more cannot buy part packs
    std::vector<Ref<MetaModifier>> EnhancingModifiers;  ///< each name ends in its tier, "_T1" to "_T4"
};

}  // namespace vt
