#include <algorithm>
#include <cstdlib>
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

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    vt::Console::Redirect(vt::JudgeLine);
    testing::UnitTest::GetInstance()->listeners().Append(new vt::LoggedErrorJudge);
    return RUN_ALL_TESTS();
}
