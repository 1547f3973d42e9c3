#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/log/Console.h"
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

}  // namespace

void ExpectError(std::string text) {
    expectedErrors.push_back({std::move(text)});
}

}  // namespace vt

namespace {

/// A failure in a shuffled shard may come from a test that ran before, so the order is worth having again.
void TellHowToReplay(const char* program) {
    if (!GTEST_FLAG_GET(shuffle)) {
        return;
    }
    const char* shards = std::getenv("GTEST_TOTAL_SHARDS");
    const char* shard = std::getenv("GTEST_SHARD_INDEX");
    const std::string sharding =
        shards && shard ? fmt::format("GTEST_TOTAL_SHARDS={} GTEST_SHARD_INDEX={} ", shards, shard) : "";
    fmt::print("To run these tests again in this order: {}{} --gtest_shuffle --gtest_random_seed={}\n", sharding,
               program, testing::UnitTest::GetInstance()->random_seed());
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    vt::Console::Redirect(vt::JudgeLine);
    testing::UnitTest::GetInstance()->listeners().Append(new vt::LoggedErrorJudge);
    const int failed = RUN_ALL_TESTS();
    if (failed != 0) {
        TellHowToReplay(argv[0]);
    }
    return failed;
}
