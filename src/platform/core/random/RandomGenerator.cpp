#include "platform/core/random/RandomGenerator.h"

#include <bit>

namespace vt {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005;
/// Selects stream 54, the one whose output is published with the algorithm.
constexpr uint64_t kIncrement = 2 * 54 + 1;

/// As many bits as a float holds exactly.
constexpr int kFractionBits = 24;
constexpr float kLargestFraction = (1 << kFractionBits) - 1;

uint64_t Advance(uint64_t state) {
    return state * kMultiplier + kIncrement;
}

/// The high bits of the state are its best, so they are folded down and also choose the rotation.
uint32_t Scramble(uint64_t state) {
    const auto folded = static_cast<uint32_t>(((state >> 18) ^ state) >> 27);
    return std::rotr(folded, static_cast<int>(state >> 59));
}

}  // namespace

RandomGenerator::RandomGenerator(int32_t seed) : state(Advance(kIncrement + static_cast<uint32_t>(seed))) {}

uint32_t RandomGenerator::Bits() {
    const uint32_t bits = Scramble(state);
    state = Advance(state);
    return bits;
}

int32_t RandomGenerator::Int(int32_t min, int32_t max) {
    const uint64_t count = max > min ? int64_t{max} - min : 0;
    // Scaling leaves a bias of count / 2^32; drawing again to remove it would break the rule of one draw a call.
    const auto offset = static_cast<int64_t>((Bits() * count) >> 32);
    return static_cast<int32_t>(min + offset);
}

float RandomGenerator::Float(float min, float max) {
    // In single precision the sum can round to just beyond `max`.
    return static_cast<float>(min + (double{max} - min) * Fraction());
}

float RandomGenerator::Fraction() {
    return static_cast<float>(Bits() >> (32 - kFractionBits)) / kLargestFraction;
}

}  // namespace vt
