#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vt::bench {
namespace {

constexpr int kWarmUpCalls = 3;

std::vector<void (*)()>& Measurements() {
    static std::vector<void (*)()> measurements;
    return measurements;
}

bool RunInOwnProcess(void (*run)()) {
    const pid_t child = fork();
    if (child == 0) {
        run();
        std::exit(EXIT_SUCCESS);
    }

    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Measurement::Measurement(void (*run)()) {
    Measurements().push_back(run);
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
}

double MedianSeconds(int repetitions, const std::function<void()>& work) {
    std::vector<double> seconds;
    for (int i = -kWarmUpCalls; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        if (i >= 0) {
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }

    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

}  // namespace vt::bench

int main() {
    bool succeeded = true;
    for (auto* run : vt::bench::Measurements()) {
        succeeded &= vt::bench::RunInOwnProcess(run);
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
