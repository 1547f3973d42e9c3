#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/content/Assets.h"

namespace vt {

struct ProbeSettings : Asset {
    int laps = 0;
    Curve grip;
    OptionalRef<ProbeSettings> rival;
};

/// Writes its callbacks into a shared trace, and runs whatever a test hangs on them.
class Probe : public Component {
public:
    static inline std::string trace;
    static std::string TakeTrace() { return std::exchange(trace, {}); }

    int count = 0;
    std::string note;
    OptionalRef<Probe> partner;
    OptionalRef<ProbeSettings> settings;
    Event<int> onCounted;

    std::map<std::string, std::function<void()>> hooks;
    int order = 0;

    void Add(int amount) { count += amount; }
    Routine CountLater();

private:
    void Note(const std::string& callback);

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    int StepOrder() const override { return order; }
};

struct NeedyProbe : Component {
    using Requires = Probe;

    Ref<Node> target;
};

}  // namespace vt
