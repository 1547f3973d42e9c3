#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "car/stats/CarMetaCache.h"
#include "platform/scene/content/Assets.h"

namespace vt {

struct RacingState;

/// A bonus to one stat of a car, or a source of boost. Rank-ups, upgrades, parts and skins carry them.
class MetaModifier : public Asset {
public:
    CompressionCurve::Source Type = CompressionCurve::Source::MetaEarlyAcc;
    int32_t AbsoluteInfluence = 0;
    float PercentInfuence = 0;  ///< 0.1 adds 10 %

    /// Adds the bonus to the two sums, and returns how many times it did. `car` is null outside a race.
    virtual int32_t AddupTo(const CarMetaCache& current, CarMetaCache& absolutes, CarMetaCacheFloats& percentages,
                            const RacingState* car) const;

    /// "Handling +5".
    virtual std::string GetUpgradeLocalization() const;
    /// The same with the text "Mod_" + `special` in place of the stat's name.
    std::string GetUpgradeLocalization(std::string_view special) const;

    /// A name in Game::partMods.
    std::string GetMainIconName() const;
    /// Whether the stat is one of the four that make up a car's power.
    bool IsPrimary() const;

protected:
    static std::string LocalizedStat(std::string_view stat);

private:
    std::string ValueText() const;
};

/// What each rank-up earns a car.
class MetaTypeModifiers : public Asset {
public:
    std::vector<Ref<MetaModifier>> RankupC2B;
    std::vector<Ref<MetaModifier>> RankupB2A;
    std::vector<Ref<MetaModifier>> RankupA2S;
    std::vector<Ref<MetaModifier>> RankupS2SPlus;
    std::vector<Ref<MetaModifier>> RankupS2SPlusPlus;
};

}  // namespace vt
