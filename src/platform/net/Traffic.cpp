#include "platform/net/Traffic.h"

#include <condition_variable>
#include <mutex>

namespace vt {
namespace {

struct Tally {
    std::mutex mutex;
    std::condition_variable settled;
    int pending = 0;
};

/// Never destroyed: a host look-up cannot be stopped, and may end while the process exits.
Tally& TheTally() {
    static auto* tally = new Tally;
    return *tally;
}

}  // namespace

Traffic::Pending::Pending() {
    Tally& tally = TheTally();
    const std::scoped_lock lock(tally.mutex);
    ++tally.pending;
}

Traffic::Pending::~Pending() {
    Tally& tally = TheTally();
    const std::scoped_lock lock(tally.mutex);
    if (--tally.pending == 0) {
        tally.settled.notify_all();
    }
}

bool Traffic::WaitUntilSettled(std::chrono::milliseconds limit) {
    Tally& tally = TheTally();
    std::unique_lock lock(tally.mutex);
    return tally.settled.wait_for(lock, limit, [&] { return tally.pending == 0; });
}

}  // namespace vt
