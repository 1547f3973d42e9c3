#pragma once

#include <cstdint>

namespace vt {

/// A repeatable sequence of draws (PCG32), the same on every machine. A copy carries on from the same place.
///
/// Stored runs and pack sequences depend on these exact numbers, so the algorithm must never change. Every call uses
/// up exactly one draw whatever its range, which lets a caller skip ahead by discarding draws. Not for secrets: see
/// Entropy.h.
class RandomGenerator {
public:
    explicit RandomGenerator(int32_t seed = 0);

    uint32_t Bits();

    /// In [min, max); `min` when that is empty.
    int32_t Int(int32_t min, int32_t max);

    /// Between the two, both included, in either order.
    float Float(float min, float max);

    /// In [0, 1], both included.
    float Fraction();

    bool operator==(const RandomGenerator&) const = default;

private:
    uint64_t state;
};

}  // namespace vt
