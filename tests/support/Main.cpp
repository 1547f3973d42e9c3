#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/core/log/Console.h"
#include "platform/core/text/ParseNumber.h"
#include "tests/support/LoggedErrors.h"

namespace vt {
namespace {

struct ExpectedError {
    std::string text;
    bool seen = false;
};

std::vector<ExpectedError> expectedErrors;

void JudgeLine(Console::Level level, std::string_view line) {
    fmt::print("{}\n", line);
    if (level != Console::Level::Error) {
        return;
    }

    bool expected = false;
    for (ExpectedError& error : expectedErrors) {
        if (line.find(error.text) != std::string_view::npos) {
            error.seen = expected = true;
        }
    }
    EXPECT_TRUE(expected) << "An error was logged: " << line;
}

class LoggedErrorJudge : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const ExpectedError& error : std::exchange(expectedErrors, {})) {
            EXPECT_TRUE(error.seen) << "No logged error contains: " << error.text;
        }
    }
};

/// A test leaves the environment as it found it, since later tests and the programs that they start inherit it.
class EnvironmentJudge : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { before = Variables(); }

    void OnTestEnd(const testing::TestInfo&) override {
        const std::set<std::string> after = Variables();
        std::vector<std::string> changed;
        std::ranges::set_symmetric_difference(before, after, std::back_inserter(changed));
        EXPECT_TRUE(changed.empty()) << "The test leaves the environment changed: "
                                     << fmt::format("{}", fmt::join(changed, ", "));
    }

    static std::set<std::string> Variables() {
        std::set<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            variables.emplace(*variable);
        }
        return variables;
    }

    std::set<std::string> before;
};

}  // namespace

void ExpectError(std::string text) {
    expectedErrors.push_back({std::move(text)});
}

}  // namespace vt

namespace {

constexpr const char* kShardsName = "VT_TEST_SHARDS";
constexpr const char* kShardName = "VT_TEST_SHARD";

/// The seed that gtest shuffles by, as it takes the flag's value; none when the flag leaves gtest to choose one.
std::optional<int> GivenSeed() {
    const int32_t flag = GTEST_FLAG_GET(random_seed);
    constexpr unsigned kLargestSeed = 99'999;
    return flag == 0 ? std::nullopt
                     : std::optional(static_cast<int>((static_cast<unsigned>(flag) - 1) % kLargestSeed) + 1);
}

struct Shard {
    int count = 0;
    int index = 0;
};

/// The shard of the suite that VT_TEST_SHARDS and VT_TEST_SHARD ask this process to run, if they do. Throws for values
/// that name none.
std::optional<Shard> AskedShard() {
    const char* count = std::getenv(kShardsName);
    const char* index = std::getenv(kShardName);
    if (!count && !index) {
        return std::nullopt;
    }
    const std::optional<int> shards = count ? vt::ParseNumber<int>(count) : std::nullopt;
    const std::optional<int> shard = index ? vt::ParseNumber<int>(index) : std::nullopt;
    if (!shards || !shard || *shards < 1 || *shard < 0 || *shard >= *shards) {
        throw std::invalid_argument(fmt::format("{} and {} name no shard of the tests: {}={} {}={}", kShardsName,
                                                kShardName, kShardsName, count ? count : "", kShardName,
                                                index ? index : ""));
    }
    return Shard{*shards, *shard};
}

/// Leaves this process the tests of its shard. gtest's own shards take tests by their place in the list, so the same
/// ones would always meet in a process; these are dealt by a shuffle of the seed, so that which tests meet changes
/// with the seed, and every shard of one run deals alike.
void KeepOnly(Shard shard, int seed) {
    std::vector<std::string> names;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const testing::TestSuite& inSuite = *tests.GetTestSuite(suite);
        for (int test = 0; test < inSuite.total_test_count(); ++test) {
            names.push_back(fmt::format("{}.{}", inSuite.name(), inSuite.GetTestInfo(test)->name()));
        }
    }
    std::mt19937 random(seed);
    std::ranges::shuffle(names, random);

    std::vector<std::string> others;
    for (size_t place = 0; place < names.size(); ++place) {
        if (static_cast<int>(place % shard.count) != shard.index) {
            others.push_back(std::move(names[place]));
        }
    }
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool excludes = filter.find('-') != std::string::npos;
    GTEST_FLAG_SET(filter, fmt::format("{}{}{}", filter, excludes ? ":" : "-", fmt::join(others, ":")));
}

/// A word as a shell reads it back.
std::string Quoted(std::string_view word) {
    const bool plain = !word.empty() && std::ranges::all_of(word, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("_-+=/.,:@%").find(c) != std::string_view::npos;
    });
    if (plain) {
        return std::string(word);
    }
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

/// A failure in a shuffled shard of the suite may come from a test that ran before, so the order is worth having
/// again: the command line as it was given, with the seed of the run's first round, which deals and shuffles alike.
class ReplayTeller : public testing::EmptyTestEventListener {
public:
    ReplayTeller(std::vector<std::string> arguments, std::optional<Shard> shard)
        : arguments(std::move(arguments)), shard(shard) {}

private:
    void OnTestIterationStart(const testing::UnitTest& tests, int round) override {
        if (round == 0) {
            seed = tests.random_seed();
        }
    }

    void OnTestProgramEnd(const testing::UnitTest& tests) override {
        if (!GTEST_FLAG_GET(shuffle) || tests.Passed()) {
            return;
        }
        std::string line =
            shard ? fmt::format("{}={} {}={} ", kShardsName, shard->count, kShardName, shard->index) : "";
        for (const std::string& argument : arguments) {
            if (!argument.starts_with("--gtest_random_seed=")) {
                line += Quoted(argument) + " ";
            }
        }
        fmt::print("To run these tests again in this order: {}--gtest_shuffle --gtest_random_seed={}\n", line, seed);
    }

    std::vector<std::string> arguments;
    std::optional<Shard> shard;
    int seed = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    std::erase(arguments, "--gtest_shuffle");
    testing::InitGoogleMock(&argc, argv);
    vt::Console::Redirect(vt::JudgeLine);
    testing::UnitTest::GetInstance()->listeners().Append(new vt::LoggedErrorJudge);
    testing::UnitTest::GetInstance()->listeners().Append(new vt::EnvironmentJudge);

    std::optional<Shard> shard;
    try {
        shard = AskedShard();
        const std::optional<int> seed = GivenSeed();
        if (shard && (!seed || !GTEST_FLAG_GET(shuffle))) {
            throw std::invalid_argument(
                fmt::format("A shard's tests are dealt by the run's seed, which every shard needs alike: give it with "
                            "--gtest_shuffle and --gtest_random_seed or GTEST_RANDOM_SEED ({}={} {}={})",
                            kShardsName, shard->count, kShardName, shard->index));
        }
        if (shard) {
            KeepOnly(*shard, *seed);
        }
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
    testing::UnitTest::GetInstance()->listeners().Append(new ReplayTeller(std::move(arguments), shard));
    return RUN_ALL_TESTS();
}
