/*
 * Adds one bonus to a pair of running sums, and words it for the player. Whole numbers and
 * fractions are gathered apart and are not combined here; CarMetaCacheFloats::ApplyTo is what
 * turns fractions into points.
 */
#include "car/stats/MetaModifier.h"

#include <fmt/format.h>

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"

namespace vt {

using Source = CompressionCurve::Source;

VT_CLASS(MetaModifier, Asset, Type, AbsoluteInfluence, PercentInfuence);
VT_CLASS(MetaTypeModifiers, Asset, RankupC2B, RankupB2A, RankupA2S, RankupS2SPlus, RankupS2SPlusPlus);

int32_t MetaModifier::AddupTo(const CarMetaCache&, CarMetaCache& absolutes, CarMetaCacheFloats& percentages,
                              const RacingState*) const {
    if (IsCarStat(Type)) {
        absolutes[Type] += AbsoluteInfluence;
        percentages[Type] += PercentInfuence;
    }

    // Type matches at most one of these, and or-ing keeps what an earlier modifier has set.
    absolutes.MetaBoostDrift |= Type == Source::MetaBoostDrift;
    absolutes.MetaBoostDrag |= Type == Source::MetaBoostDrag;
    absolutes.MetaBoostStart |= Type == Source::MetaBoostStart;
    absolutes.MetaBoostTerrain |= Type == Source::MetaBoostTerrain;
    // A plain modifier applies once, with or without a race; MetaModifierConditioned overrides
    // this and may return 0 or more than 1.
    return 1;
}

std::string MetaModifier::GetUpgradeLocalization() const {
    const std::string stat = EnumName(Type);
    // A source of boost has no amount, so its name stands alone.
    return IsCarStat(Type) ? GetUpgradeLocalization(stat) : LocalizedStat(stat);
}

std::string MetaModifier::GetUpgradeLocalization(std::string_view special) const {
    return fmt::format("{} +{}", LocalizedStat(special), ValueText());
}

std::string MetaModifier::GetMainIconName() const {
    return IsCarStat(Type) ? EnumName(Type) : "MetaBoost";
}

bool MetaModifier::IsPrimary() const {
    // Relies on the order of Source, whose first four values run from MetaEarlyAcc to
    // MetaHandling.
    return Type >= Source::MetaEarlyAcc && Type <= Source::MetaHandling;
}

std::string MetaModifier::LocalizedStat(std::string_view stat) {
    return Game::localization->Get(fmt::format("Mod_{}", stat));
}

std::string MetaModifier::ValueText() const {
    // The absolute bonus wins: 5 together with 0.1 reads "5", and 0 with 0.1 reads "10%".
    if (AbsoluteInfluence > 0) {
        return std::to_string(AbsoluteInfluence);
    }
    return PercentInfuence > 0 ? fmt::format("{}%", RoundToInt(PercentInfuence * 100)) : std::string();
}

}  // namespace vt
