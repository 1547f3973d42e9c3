/*
 * Runs the test program from within itself, as child processes, to check how it splits its tests
 * into shards and how a failing run tells the way to repeat it. Shards are asked for through
 * environment variables, which each command first clears of what the outer run had set. The
 * dealing is checked on listings alone, so those children run no tests; the replay checks do run
 * one, which is disabled so that it fails only when asked for.
 */
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/Program.h"

namespace vt {
namespace {

/// The test program, in none of the shards of the run that started this test.
const std::string kTests = "env -u VT_TEST_SHARDS -u VT_TEST_SHARD -u GTEST_RANDOM_SEED ";

/// The tests that a run of the program would run, by name.
std::vector<std::string> Listed(const std::string& options) {
    const ProgramResult result = RunProgram(kTests + options + " velotrax-tests --gtest_list_tests");
    EXPECT_EQ(result.status, 0) << result.output;
    std::vector<std::string> names;
    std::istringstream lines(result.output);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        // GoogleTest lists a suite as an unindented line ending in a dot, then its tests indented
        // by two blanks.
        if (!line.starts_with(' ')) {
            suite = line;
        } else {
            // Cuts off the note on a parameter: "  Works/0  # GetParam() = 8" gives "Works/0".
            // Without a note the search finds nothing and the name runs to the line's end.
            names.push_back(suite + line.substr(2, line.find_first_of(" #", 2) - 2));
        }
    }
    // Sorting removes the shuffled order, so comparisons of two lists tell only which tests are in
    // them.
    std::ranges::sort(names);
    return names;
}

TEST(Shards, DealEveryTestToOneOfThemAndTheSeedChangesWhichTestsMeet) {
    constexpr int kShards = 3;
    const std::vector<std::string> all = Listed("");
    ASSERT_GT(all.size(), 100u);

    std::vector<std::vector<std::string>> firstShards;
    for (const int seed : {1, 2}) {
        // A multiset keeps duplicates, so a test dealt to two shards shows up as a difference from
        // the full list.
        std::multiset<std::string> dealt;
        for (int shard = 0; shard < kShards; ++shard) {
            const std::vector<std::string> names = Listed(fmt::format(
                "VT_TEST_SHARDS={} VT_TEST_SHARD={} GTEST_SHUFFLE=1 GTEST_RANDOM_SEED={}", kShards, shard, seed));
            // With 200 tests the quotient is 66, and shards of 67, 67 and 66 pass.
            EXPECT_NEAR(names.size(), all.size() / kShards, 1) << seed;
            dealt.insert(names.begin(), names.end());
            if (shard == 0) {
                firstShards.push_back(names);
            }
        }
        EXPECT_TRUE(std::ranges::equal(dealt, all)) << "seed " << seed << " runs a test twice or never";
    }
    EXPECT_NE(firstShards[0], firstShards[1]);
}

// Each request lacks one thing: the seed, the shuffling, a shard number below the count, or the
// count itself.
TEST(Shards, NeedTheRunsSeedAndTheirNumbers) {
    for (const char* asked :
         {"VT_TEST_SHARDS=3 VT_TEST_SHARD=0 GTEST_SHUFFLE=1", "VT_TEST_SHARDS=3 VT_TEST_SHARD=0 GTEST_RANDOM_SEED=5",
          "VT_TEST_SHARDS=3 VT_TEST_SHARD=3 GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=5",
          "VT_TEST_SHARD=0 GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=5"}) {
        const ProgramResult result = RunProgram(kTests + asked + " velotrax-tests --gtest_list_tests");
        EXPECT_EQ(result.status, 2) << asked;
        EXPECT_TRUE(result.output.starts_with("VT_TEST_SHARD") || result.output.starts_with("A shard"))
            << asked << ": " << result.output.substr(0, 200);
    }
}

/// Fails, so that a run of it says how to replay it.
TEST(Shards, DISABLED_FailsForTheRunToSayHowToReplayIt) {
    ADD_FAILURE() << "as asked";
}

TEST(Shards, AFailingRunSaysHowToReplayItWithTheSeedItTookFirst) {
    // The quotes keep the shell from expanding the star, and the replay line must carry them too.
    const std::string failing = "--gtest_also_run_disabled_tests '--gtest_filter=Shards.DISABLED_*'";
    struct Case {
        std::string command;
        std::string replay;
    };
    // The second case takes its seed from the environment and repeats. GoogleTest moves to another
    // seed for the second round, wrapping from 99999 to 1, so the replay has to name the first
    // one.
    for (const auto& [command, replay] : {
             Case{"VT_TEST_SHARDS=1 VT_TEST_SHARD=0 velotrax-tests " + failing +
                      " --gtest_shuffle --gtest_random_seed=1",
                  "VT_TEST_SHARDS=1 VT_TEST_SHARD=0 velotrax-tests " + failing +
                      " --gtest_shuffle --gtest_random_seed=1"},
             Case{"GTEST_RANDOM_SEED=99999 velotrax-tests --gtest_repeat=2 " + failing + " --gtest_shuffle",
                  "velotrax-tests --gtest_repeat=2 " + failing + " --gtest_shuffle --gtest_random_seed=99999"},
         }) {
        const std::string told = "To run these tests again in this order: " + replay + "\n";
        const ProgramResult run = RunProgram(kTests + command);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_THAT(run.output, testing::HasSubstr(told));

        // The replay must print itself again, which shows that it keeps the seed and the options.
        const ProgramResult again = RunProgram(kTests + replay);
        EXPECT_THAT(again.output, testing::HasSubstr(told)) << "the replay differs";
    }
}

}  // namespace
}  // namespace vt
