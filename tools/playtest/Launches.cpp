/*
 * Runs a script as a chain of forked processes, one for each launch of the game, and turns crashes
 * and exceptions into a report of the script line that was being played. The child moves through
 * the script and the parent only waits, then steps past the line that ended the launch. Both work
 * on one Progress in shared memory, so the position survives however the child ends. The parent
 * itself never starts the game, which keeps each fork a fresh start.
 */
#include "tools/playtest/Launches.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/random/Random.h"
#include "platform/core/text/Strings.h"
#include "tools/playtest/Player.h"

namespace vt {
namespace {

/// What one launch leaves for the next, in memory that the processes share.
struct Progress {
    size_t line = 0;
    int launch = 0;
    DateTime clock = DateTime::FromParts({2027, 1, 13, 12}, DateKind::Universal);
};

Progress& ShareProgress() {
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::system_error(errno, std::generic_category(), "mmap");
    }
    // The mapping is shared and inherited by fork, so what a child writes here is what the parent
    // reads after it. It is never unmapped, and the reference stays good until the process ends.
    return *new (memory) Progress;
}

void ReportLine(const Script& script, size_t index, std::string_view reason) {
    std::fflush(stdout);
    if (index < script.lines.size()) {
        fmt::print(stderr, "{}: {}\n", script.lines[index].place, script.lines[index].text);
    }
    fmt::print(stderr, "FAILED: {}\n", reason);
}

void ReportScene(const ErrorWatch& errors, bool gameIsRunning) {
    if (gameIsRunning) {
        fmt::print(stderr, "\nVisible:\n{}", DescribeScreen());
    }
    if (const std::vector<std::string> logged = errors.Logged(); !logged.empty()) {
        fmt::print(stderr, "\nErrors logged:\n{}\n", Join(logged, "\n"));
    }
}

bool EndsLaunch(const ScriptLine& line) {
    return line.text == "relaunch" || line.text == "reinstall";
}

/// Leaves the local server's state, which stands for the cloud.
void DeleteAppData(const std::filesystem::path& dataFolder) {
    for (const char* name : {"settings.sqlite", "settings.sqlite-wal", "settings.sqlite-shm", "files", "cache"}) {
        std::filesystem::remove_all(dataFolder / name);
    }
}

// Skips destructors and exit handlers, so nothing gets to save on the way out. That also skips the
// usual flush of stdout, which is why it is done by hand.
[[noreturn]] void EndAbruptly(Progress& progress) {
    progress.clock = WallClock::UtcNow();
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

/// Plays from the current line up to one that ends the launch and its process, or to the end of the script.
bool PlayLaunch(const Script& script, const Options& options, Progress& progress) {
    TimeZone::UseFixed({});
    WallClock::UseVirtual(progress.clock);
    // Each launch draws its own random series, and the same one whenever the script is played
    // again.
    Random::Seed(progress.launch);

    ErrorWatch errors;
    std::optional<Player> player;
    try {
        player.emplace(options, script.Uses("screenshot"), errors);
        for (; progress.line < script.lines.size() && !EndsLaunch(script.lines[progress.line]); ++progress.line) {
            const ScriptLine& line = script.lines[progress.line];
            if (line.untilSkipsTo == 0) {
                player->Perform(line);
            } else if (player->MeetsUntil(line)) {
                // The loop's increment follows, so a skip to line index 8 has to leave 7 here.
                progress.line = line.untilSkipsTo - 1;
            }
        }

        // A launch without any line that starts the game, such as one after a closing "relaunch",
        // still has to start it.
        player->LaunchOnce();
        errors.ThrowIfMissing();
        if (progress.line < script.lines.size()) {
            EndAbruptly(progress);
        }

        // Destroyed before the last check, so that errors logged while the game shuts down count
        // too.
        player.reset();
        errors.ThrowIfUnexpected();
        return true;
    } catch (const std::exception& error) {
        ReportLine(script, progress.line, error.what());
        ReportScene(errors, player.has_value());
        return false;
    }
}

bool PlayLaunchInNewProcess(const Script& script, const Options& options, Progress& progress) {
    const pid_t child = fork();
    if (child == 0) {
        // The kernel kills the game if the parent dies first, so an interrupted run leaves no
        // process behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::exit(PlayLaunch(script, options, progress) ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) {
        throw std::system_error(errno, std::generic_category(), "launching the game");
    }
    if (WIFSIGNALED(status)) {
        ReportLine(script, progress.line, fmt::format("the game crashed ({})", strsignal(WTERMSIG(status))));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

bool PlayScript(const Script& script, const Options& options) {
    // The bound is inclusive. If "relaunch" is the last of 5 lines, the child stops at index 4,
    // the increment makes it 5, and one more launch runs with no lines left. That launch leaves 5,
    // the increment makes it 6, and the loop ends.
    for (Progress& progress = ShareProgress(); progress.line <= script.lines.size(); ++progress.line) {
        if (!PlayLaunchInNewProcess(script, options, progress)) {
            return false;
        }
        if (progress.line < script.lines.size() && script.lines[progress.line].text == "reinstall") {
            DeleteAppData(options.dataFolder);
        }
        ++progress.launch;
    }
    return true;
}

}  // namespace vt
