#pragma once

#include <array>
#include <vector>

#include "car/stats/CarMetaCache.h"
#include "car/stats/MetaModifierConditioned.h"
#include "framework/settings/MetaGame.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class CarSettings;
class MetaModifier;
class MetaTranslatorGroup;
class MetaTypeModifiers;
class PartDefinition;

/// Everything that makes one car drive as it does, at any level, rank and upgrade.
class CarConfig : public Asset {
public:
    static constexpr int PartSlotCount = 4;
    /// The rank that each upgrade needs.
    static constexpr std::array UpgradeTiers = {MetaGame::Rank::Tier1, MetaGame::Rank::Tier2, MetaGame::Rank::Tier3,
                                                MetaGame::Rank::Tier4, MetaGame::Rank::Tier5, MetaGame::Rank::Tier6};

    MetaGame::ECard EType = MetaGame::ECard::TRUE86;
    MetaGame::Rank BaseRank = MetaGame::Rank::Tier1;  ///< of a new card, and the car's rarity
    MetaGame::Type Type = MetaGame::Type::Super;
    Ref<CarSettings> BaseSettingsMin;  ///< at level 1
    Ref<CarSettings> BaseSettingsMax;  ///< at the highest level
    Ref<MetaTranslatorGroup> TranslatorGroup;
    OptionalRef<MetaTypeModifiers> TypeModifiers;
    std::vector<Ref<PartDefinition>> Upgrades;      ///< in the order they are bought
    std::vector<Ref<MetaModifier>> HiddenUpgrades;  ///< always applied, and first
    bool IsFakeCommingSoon = false;                 ///< listed after the real cars

    // Run-time state, left by the last computation.
    CarMetaCache MetaCache;
    std::vector<Ref<MetaModifierConditioned>> Conditioned;
    CarMetaCache absolutes;
    CarMetaCacheFloats percentages;
    std::vector<ConditionState> LastCondition;
};

}  // namespace vt
