#pragma once

#include <cstdint>

namespace vt {

/// A car's stats as the garage shows them, and the sources from which it gets a boost.
struct CarMetaCache {
    int32_t MetaEarlyAcc = 0;
    int32_t MetaMidAcc = 0;
    int32_t MetaMaxSpeed = 0;
    int32_t MetaHandling = 0;
    int32_t MetaDrift = 0;
    int32_t MetaGrip = 0;
    int32_t MetaOffroad = 0;
    int32_t MetaBoostDuration = 0;
    int32_t MetaBoostStrength = 0;

    bool MetaBoostDrift = false;
    bool MetaBoostDrag = false;
    bool MetaBoostStart = false;
    bool MetaBoostTerrain = false;
};

/// For each stat, the sum of the fractions by which modifiers raise it.
struct CarMetaCacheFloats {
    float MetaEarlyAcc = 0;
    float MetaMidAcc = 0;
    float MetaMaxSpeed = 0;
    float MetaHandling = 0;
    float MetaDrift = 0;
    float MetaGrip = 0;
    float MetaOffroad = 0;
    float MetaBoostDuration = 0;
    float MetaBoostStrength = 0;
};

}  // namespace vt
