#include "platform/core/async/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/log/Console.h"

namespace vt {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    for (const auto& work : TakePosted()) {
        try {
            work();
        } catch (const std::exception& error) {
            Console::Error("Posted work failed: {}", error.what());
        }
    }
}

void MainThread::DiscardPosted() {
    TakePosted();
}

}  // namespace vt
