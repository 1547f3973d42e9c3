#pragma once

#include <vector>

#include "platform/core/random/RandomGenerator.h"

namespace vt {

/// The generator that the whole game shares, on the main thread only. It starts from seed 0 until the host seeds it.
/// Whatever is only drawn or heard keeps a RandomGenerator of its own, so that a run is the same with no window.
class Random {
public:
    static void Seed(int32_t seed) { shared = RandomGenerator(seed); }
    static RandomGenerator Save() { return shared; }
    static void Restore(RandomGenerator saved) { shared = saved; }

    /// In [min, max); `min` when that is empty.
    static int32_t Int(int32_t min, int32_t max) { return shared.Int(min, max); }

    /// Between the two, both included.
    static float Float(float min, float max) { return shared.Float(min, max); }

    /// In [0, 1], both included.
    static float Fraction() { return shared.Fraction(); }

    /// One element, for one draw. Throws when there is none.
    template <class T>
    static T Pick(const std::vector<T>& items) {
        return items.at(Int(0, static_cast<int32_t>(items.size())));
    }

    /// Throws away so many draws.
    static void Skip(int32_t draws) {
        for (int32_t i = 0; i < draws; ++i) {
            shared.Fraction();
        }
    }

private:
    static inline RandomGenerator shared;
};

/// Puts the shared generator back as it was when the scope ends, so that seeded draws disturb nobody else's.
/// Never hold one across a `co_await`.
class [[nodiscard]] RandomScope {
public:
    RandomScope() = default;
    explicit RandomScope(int32_t seed) { Random::Seed(seed); }
    ~RandomScope() { Random::Restore(saved); }

    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    RandomGenerator saved = Random::Save();
};

}  // namespace vt
