/*
 * Tells the time from the system clock or from a virtual tick count. One atomic holds both the
 * choice of clock and the virtual time, so switching and reading need no lock.
 */
#include "platform/core/date/WallClock.h"

#include <atomic>
#include <chrono>

namespace vt {
namespace {

// Free to use as a mark, since DateTime never holds negative ticks.
constexpr int64_t kNotVirtual = -1;

std::atomic<int64_t> virtualTicks = kNotVirtual;

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

}  // namespace

DateTime WallClock::UtcNow() {
    // Read once, so that a switch between the test and the use cannot turn the mark into a date.
    const int64_t ticks = virtualTicks;
    return ticks == kNotVirtual ? SystemUtcNow() : DateTime::FromTicks(ticks, DateKind::Universal);
}

DateTime WallClock::Now() {
    return UtcNow().ToLocal();
}

void WallClock::UseVirtual(DateTime startUtc) {
    virtualTicks = startUtc.Ticks();
}

void WallClock::UseSystem() {
    virtualTicks = kNotVirtual;
}

void WallClock::Advance(TimeSpan span) {
    int64_t ticks = virtualTicks;
    while (ticks != kNotVirtual) {
        // A failed exchange reloads `ticks`, so the span is added to the newest time and no
        // concurrent Advance is lost. If the clock went back to the machine's meanwhile, the loop
        // ends.
        if (virtualTicks.compare_exchange_weak(ticks, (DateTime::FromTicks(ticks) + span).Ticks())) {
            return;
        }
    }
}

}  // namespace vt
