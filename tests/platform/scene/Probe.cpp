#include "tests/platform/scene/Probe.h"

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

void Probe::Note(const std::string& callback) {
    trace += GetNode().Name() + "." + callback + " ";
    if (hooks.contains(callback)) {
        hooks[callback]();
    }
}

}  // namespace vt
