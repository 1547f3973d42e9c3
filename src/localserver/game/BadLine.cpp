/*
 * Passes datagrams on with the faults set for them: dropped, doubled or held until DeliverHeld
 * finds them due.
 */
#include "localserver/game/BadLine.h"

#include "platform/core/date/WallClock.h"

namespace vt {
namespace {

constexpr float kLongestDetourSeconds = 0.3f;

}  // namespace

void BadLine::Carry(std::function<void()> deliver) {
    if (faults.refuseUdp || Happens(faults.loss)) {
        return;
    }

    for (int copies = Happens(faults.repeat) ? 2 : 1; copies > 0; --copies) {
        // Drawn for each copy, so a repeat can arrive well apart from its twin.
        const float detour = Happens(faults.reorder) ? random.Float(0, kLongestDetourSeconds) : 0;
        if (const float delay = faults.delaySeconds + detour; delay > 0) {
            held.emplace(WallClock::UtcNow().AddSeconds(delay), deliver);
        } else {
            deliver();
        }
    }
}

void BadLine::DeliverHeld() {
    while (!held.empty() && held.begin()->first <= WallClock::UtcNow()) {
        // Taken out before it is called, so the delivery may itself add to the held ones.
        held.extract(held.begin()).mapped()();
    }
}

}  // namespace vt
