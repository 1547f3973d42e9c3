#include "platform/core/async/MainThread.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/log/Console.h"

namespace vt {
namespace {

struct Posted {
    MainThread::Run run;
    std::function<void()> work;
};

std::mutex mutex;
std::vector<Posted> posted;
std::atomic<MainThread::Run> currentRun = 0;

std::vector<Posted> TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

MainThread::Run MainThread::CurrentRun() {
    return currentRun;
}

void MainThread::Post(Run run, std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    if (run == currentRun) {
        posted.push_back({run, std::move(work)});
    }
}

void MainThread::RunPosted() {
    for (const Posted& next : TakePosted()) {
        // A run may end inside the work before.
        if (next.run != currentRun) {
            continue;
        }
        try {
            next.work();
        } catch (const std::exception& error) {
            Console::Error("Posted work failed: {}", error.what());
        }
    }
}

void MainThread::DiscardPosted() {
    // The dropped work goes outside the lock, since what it holds may post as it goes.
    std::vector<Posted> dropped;
    const std::scoped_lock lock(mutex);
    ++currentRun;
    dropped = std::exchange(posted, {});
}

}  // namespace vt
