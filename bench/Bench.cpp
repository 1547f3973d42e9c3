/*
 * Collects measurements that register themselves from static constructors, then runs each chosen
 * one in a forked child. The child prints its own figures, and only its exit status comes back to
 * the parent, which turns any failure into a failing exit code.
 */
#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vt::bench {
namespace {

constexpr int kWarmUpCalls = 3;

struct Registered {
    void (*run)();
    std::string_view file;
};

// A function-local static exists from its first use, so measurements in other files can register
// before main, whatever order the files are initialised in.
std::vector<Registered>& Measurements() {
    static std::vector<Registered> measurements;
    return measurements;
}

bool RunInOwnProcess(void (*run)()) {
    const pid_t child = fork();
    if (child == 0) {
        run();
        // Exiting here flushes the printed figures and keeps the child out of the parent's loop.
        std::exit(EXIT_SUCCESS);
    }

    int status = 0;
    // A crash, an uncaught exception or a failing exit each leave a non-zero status.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Measurement::Measurement(void (*run)(), std::source_location where) {
    const std::string_view file = where.file_name();
    // With no slash, npos + 1 wraps to 0 and the whole name is kept.
    Measurements().push_back({run, file.substr(file.find_last_of('/') + 1)});
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
}

double MedianSeconds(int repetitions, const std::function<void()>& work) {
    std::vector<double> seconds;
    // Negative rounds are the warm-up: 100 repetitions make 103 calls.
    for (int i = -kWarmUpCalls; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        if (i >= 0) {
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }

    std::ranges::sort(seconds);
    // Needs at least one repetition. For an even count this takes the upper middle value, index 50
    // of 100.
    return seconds[seconds.size() / 2];
}

}  // namespace vt::bench

int main(int argc, char** argv) {
    const std::string_view only = argc > 1 ? argv[1] : "";
    bool succeeded = true;
    for (const auto& [run, file] : vt::bench::Measurements()) {
        if (file.starts_with(only)) {
            // The call stands on the right of &=, so it still runs after an earlier failure.
            succeeded &= vt::bench::RunInOwnProcess(run);
        }
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
