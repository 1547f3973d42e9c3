/*
 * Checks the seeded sequence, its ranges and scopes, and the tokens that must stay independent of
 * it. Random draws from one shared generator, so tests that expect exact numbers seed it first.
 */
#include <array>

#include <gmock/gmock.h>

#include "platform/core/random/Entropy.h"
#include "platform/core/random/Random.h"

namespace vt {
namespace {

// Stored runs and pack sequences break if this test has to change.
TEST(Random, TheSequenceIsPinned) {
    RandomGenerator generator(42);
    for (const uint32_t published : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(generator.Bits(), published);
    }

    Random::Seed(42);
    // A range of 256 takes the top byte of the draw, and the fraction below takes the top 24 bits.
    EXPECT_EQ(Random::Int(1000, 1256), 1000 + 0xa1);
    EXPECT_EQ(Random::Fraction(), float{0x7b47f4} / 0xffffff);
    // The width 2^32 - 1 does not fit an int32_t. It scales 0xba1d3330 to 0xba1d332f, and adding
    // INT32_MIN gives the result.
    EXPECT_EQ(Random::Int(INT32_MIN, INT32_MAX), 0x3a1d332f);
    EXPECT_NEAR(Random::Float(10, 20), 15.14938, 1e-5);
}

TEST(Random, AnEmptyRangeGivesItsMinimumAndStillUsesADraw) {
    Random::Seed(42);
    EXPECT_EQ(Random::Int(5, 5), 5);
    EXPECT_EQ(Random::Int(5, -5), 5);
    EXPECT_EQ(Random::Float(0.1f, 0.1f), 0.1f);
    // The three calls above used three draws, so this is the top byte of the fourth.
    EXPECT_EQ(Random::Int(0, 256), 0x83);
}

TEST(Random, NeighbouringSeedsSpreadTheirFirstDrawsEvenly) {
    std::array<int, 6> counts{};
    for (int seed = -3000; seed < 3000; ++seed) {
        // The maximum is excluded, which leaves six values with about 1000 draws each.
        ++counts.at(RandomGenerator(seed).Int(-3, 3) + 3);
    }
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
}

TEST(Random, AScopeLeavesTheSharedSequenceAlone) {
    Random::Fraction();
    const RandomGenerator before = Random::Save();
    {
        const RandomScope seeded(42);
        EXPECT_EQ(Random::Int(0, 256), 0xa1);
    }
    EXPECT_EQ(Random::Save(), before);
}

TEST(Entropy, TokensAreWellFormedAndOweNothingToTheSeed) {
    Random::Seed(1);
    const std::string token = NewUuid();
    Random::Seed(1);
    // Equal seeds would give equal tokens if they came from the shared sequence.
    EXPECT_NE(NewUuid(), token);
    EXPECT_THAT(token, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace vt
