#pragma once

#include <array>
#include <cstdint>

#include "car/stats/CompressionCurve.h"

namespace vt {

/// The sources that are numbers, as opposed to sources of boost.
inline constexpr std::array kCarStats = [] {
    using enum CompressionCurve::Source;
    return std::array{MetaEarlyAcc, MetaMidAcc,  MetaMaxSpeed,      MetaHandling,     MetaDrift,
                      MetaGrip,     MetaOffroad, MetaBoostDuration, MetaBoostStrength};
}();

constexpr bool IsCarStat(CompressionCurve::Source source) {
    return source >= kCarStats.front() && source <= kCarStats.back();
}

/// A number for each of kCarStats.
template <class Number>
struct PerCarStat {
    Number MetaEarlyAcc = 0;
    Number MetaMidAcc = 0;
    Number MetaMaxSpeed = 0;
    Number MetaHandling = 0;
    Number MetaDrift = 0;
    Number MetaGrip = 0;
    Number MetaOffroad = 0;
    Number MetaBoostDuration = 0;
    Number MetaBoostStrength = 0;

    Number& operator[](CompressionCurve::Source stat) { return this->*Member(stat); }
    Number operator[](CompressionCurve::Source stat) const { return this->*Member(stat); }

private:
    static auto Member(CompressionCurve::Source stat) {
        using Self = PerCarStat;
        static constexpr std::array kMembers{&Self::MetaEarlyAcc, &Self::MetaMidAcc,        &Self::MetaMaxSpeed,
                                             &Self::MetaHandling, &Self::MetaDrift,         &Self::MetaGrip,
                                             &Self::MetaOffroad,  &Self::MetaBoostDuration, &Self::MetaBoostStrength};
        return kMembers[static_cast<size_t>(stat)];
    }
};

/// A car's stats as the garage shows them, and what gives it boost.
struct CarMetaCache : PerCarStat<int32_t> {
    bool MetaBoostDrift = false;
    bool MetaBoostDrag = false;
    bool MetaBoostStart = false;
    bool MetaBoostTerrain = false;

    /// Adds the stats, and hands on the sources of boost.
    void AddTo(CarMetaCache& result) const;
    void Clear() { *this = {}; }
};

/// Bonuses as fractions of each stat: 0.1 is 10 %.
struct CarMetaCacheFloats : PerCarStat<float> {
    void ApplyTo(CarMetaCache& result) const;
    void Clear() { *this = {}; }
};

}  // namespace vt
