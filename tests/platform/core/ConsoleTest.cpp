#include <cstdio>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/log/Console.h"
#include "tests/support/DiskLimit.h"
#include "tests/support/TempFolder.h"

namespace vt {
namespace {

// A full disk under the log file turns the line away; whatever was reporting goes on.
TEST(Console, ALineThatCannotBeWrittenIsDroppedQuietly) {
    const TempFolder folder;
    const int log = open((folder.Path() / "log").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(log, 0);
    // The tests' own sink stands aside, for the console's.
    const Console::Sink tests = Console::Redirect(nullptr);
    fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    dup2(log, STDERR_FILENO);
    {
        const DiskLimit full(0);
        EXPECT_NO_THROW(Console::Write(Console::Level::Error, "a save failed"));
    }
    dup2(terminal, STDERR_FILENO);
    clearerr(stderr);
    close(terminal);
    close(log);
    Console::Redirect(tests);
}

}  // namespace
}  // namespace vt
