#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "car/stats/CarLevelSettings.h"
#include "car/stats/CarMetaCache.h"
#include "car/stats/MetaModifierConditioned.h"
#include "framework/settings/MetaGame.h"
#include "platform/core/FunctionRef.h"

namespace vt {

class CarSettings;
class MetaTranslatorGroup;
class PartDefinition;
struct PartInstance;
struct SkinData;

/// One model of car, and the way from a card's rank, level, upgrades, parts and skin to its stats and driving values.
///
/// All cars of the model share the asset, so read MetaCache and LastCondition straight after the computation that
/// fills them. In every operation, `car` is null outside a race and `skin` may be null.
class CarConfig : public Asset {
public:
    using Modifiers = std::span<const Ref<MetaModifier>>;
    using Parts = std::span<const std::shared_ptr<PartInstance>>;

    /// Sums up how often each racing condition applies, so that a change is cheap to notice.
    struct MetaModifierConditionedState {
        int32_t State = 0;

        void Clear() { State = 0; }
        void Mark(const MetaModifier& modifier, int32_t state);
        bool IsSame(int32_t other) const { return State == other; }
    };

    static constexpr int32_t PartSlotCount = 4;
    /// The rank that each upgrade needs.
    static constexpr std::array UpgradeTiers{MetaGame::Rank::Tier1, MetaGame::Rank::Tier2, MetaGame::Rank::Tier3,
                                             MetaGame::Rank::Tier4, MetaGame::Rank::Tier5, MetaGame::Rank::Tier6};

    MetaGame::ECard EType{};
    MetaGame::Rank BaseRank{};  ///< of a new card; also the car's rarity
    MetaGame::Type Type{};
    Ref<CarSettings> BaseSettingsMin;  ///< at level 1
    Ref<CarSettings> BaseSettingsMax;  ///< at the highest level
    Ref<MetaTranslatorGroup> TranslatorGroup;
    OptionalRef<MetaTypeModifiers> TypeModifiers;
    std::vector<Ref<PartDefinition>> Upgrades;
    std::vector<Ref<MetaModifier>> HiddenUpgrades;  ///< always applied, and before everything else
    bool IsFakeCommingSoon = false;

    // The results of the last computation.
    CarMetaCache MetaCache;
    std::vector<ConditionState> LastCondition;  ///< the racing conditions that held

    static Ref<CarConfig> GetCard(MetaGame::ECard type);
    /// A number that names no car gives the first or the last one.
    static Ref<CarConfig> GetCardSafe(MetaGame::ECard type);
    static MetaGame::Rank GetBaseRank(MetaGame::ECard type);
    /// Cars in `additional` are more likely. Gives car 0 when none of the rarity is left.
    static MetaGame::ECard GetRandomECard(MetaGame::Rank rarity, std::span<const MetaGame::ECard> skip = {},
                                          std::span<const MetaGame::ECard> additional = {});

    CarLevelSettings GetSettings(MetaGame::Rank rank, int32_t level, int32_t upgrades, Parts parts,
                                 const RacingState* car, const SkinData* skin);
    /// Works out everything but the curves again.
    void UpdateCarLevelSettings(CarLevelSettings& settings, MetaGame::Rank rank, int32_t level, int32_t upgrades,
                                Parts parts, const RacingState* car, const SkinData* skin);
    /// The form for the physics step, which allocates nothing after its first call. Returns what UpdateCaches does.
    int32_t UpdateCarLevelSettings(CarLevelSettings& settings, MetaGame::Rank rank, int32_t level, int32_t upgrades,
                                   Modifiers partsModifiers, const RacingState* car, const SkinData* skin);
    /// Fills MetaCache and LastCondition, and returns the signature of the racing conditions.
    int32_t UpdateCaches(MetaGame::Rank rank, int32_t level, int32_t upgrades, Modifiers partsModifiers,
                         const RacingState* car, const SkinData* skin);

    /// Whether the computation that returned `signature` found other conditions than a car remembers.
    bool HaveConditionsChanged(int32_t signature, MetaModifierConditionedState lastState,
                               const std::vector<ConditionState>& lastConditions) const;
    const std::vector<ConditionState>& GetAllLastCondition() const { return LastCondition; }
    /// The sum of the four main stats of the last computation.
    int32_t GetPower() const;

    bool HasRacingConditionals(MetaGame::Rank rank, int32_t upgrades, Modifiers partsModifiers) const;
    /// With `onlyFirst`, an upgrade is represented by its first conditioned modifier alone.
    std::vector<Ref<MetaModifierConditioned>> GetRacingConditionals(MetaGame::Rank rank, int32_t upgrades,
                                                                    Modifiers partsModifiers, bool onlyFirst) const;

private:
    void ForEachRankUp(MetaGame::Rank rank, FunctionRef<void(Modifiers)> visit) const;
    void ForEachUpgrade(int32_t upgrades, FunctionRef<void(Modifiers)> visit) const;

    void Collect(Modifiers modifiers, const RacingState* car);
    int32_t ApplyConditioned(const RacingState* car);
    void CloseStage();

    std::vector<Ref<MetaModifierConditioned>> conditioned;  ///< held back for the last stage
    CarMetaCache absolutes;
    CarMetaCacheFloats percentages;
};

}  // namespace vt
