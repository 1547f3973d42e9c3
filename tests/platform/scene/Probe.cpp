#include "tests/platform/scene/Probe.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(ProbeSettings, Asset, laps, grip, rival);
VT_CLASS(Probe, Component, count, note, partner, settings, onCounted, (order, kUnstored));
VT_METHODS(Probe, Add, CountLater);
VT_CLASS(NeedyProbe, Component, target);

Routine Probe::CountLater() {
    co_await NextFrame();
    ++count;
}

// What the last probes of a test wrote as their engine ended is not the next test's.
const bool forgetsTrace = Engine::ForgetAtEnd([] { Probe::trace.clear(); });

void Probe::Note(const std::string& callback) {
    trace += GetNode().Name() + "." + callback + " ";
    if (hooks.contains(callback)) {
        hooks[callback]();
    }
}

}  // namespace vt
