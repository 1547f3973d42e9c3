#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/utilities/WatchedTask.h"

namespace vt {

/// The little clock beside a countdown. Every second it pulses, and its hand clicks a quarter turn on.
class TimeIconController : public MPBehaviour {
public:
    Ref<Node> Hand;

    /// Runs for as long as the host does, which by default is the clock itself. A running clock just goes on.
    void StartCounting(Ref<Component> host = {});
    void StopCounting() { Counting = false; }

private:
    void OnWake() override;

    static Routine Count(Ref<TimeIconController> clock);
    void ShowTime(float seconds);

    float originalOffset = 0;  ///< degrees
    WatchedTask co;
    bool Counting = false;
};

}  // namespace vt
