/*
 * Checks a sort that keeps ties in order and keeps its items even when the comparer breaks the
 * rules, which the standard sorts do not promise.
 */
#include <gmock/gmock.h>

#include "platform/core/math/StableSort.h"
#include "platform/core/random/RandomGenerator.h"

namespace vt {
namespace {

TEST(StableSort, KeepsTiesInOrder) {
    std::vector numbers{31, 12, 35, 20, 11, 30, 19};
    // Only the tens are compared, so 31, 35 and 30 stay as they came.
    StableSort(numbers, [](int a, int b) { return a / 10 < b / 10; });
    EXPECT_THAT(numbers, testing::ElementsAre(12, 11, 19, 20, 31, 35, 30));
}

TEST(StableSort, LosesNothingToAComparerThatLiesOrThrows) {
    std::vector<std::string> original;
    for (int number = 0; number < 77; ++number) {
        original.push_back(std::to_string(number));
    }
    std::vector items = original;
    RandomGenerator coin;

    StableSort(items, [](auto&, auto&) { return true; });
    StableSort(items, [&](auto&, auto&) { return coin.Int(0, 2) == 0; });
    // The one-digit texts have no second character, so at throws midway through the sort.
    EXPECT_ANY_THROW(StableSort(items, [](auto& a, auto& b) { return a.at(1) < b.at(1); }));

    EXPECT_THAT(items, testing::UnorderedElementsAreArray(original));
}

}  // namespace
}  // namespace vt
