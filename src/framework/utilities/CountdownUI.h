#pragma once

#include <string>

#include "framework/component/MPBehaviour.h"
#include "platform/core/date/DateTime.h"

namespace vt {

class Text;
class TimeIconController;

/// What stands for the time left once there is none.
enum class ECountdownEndDisplayType : int32_t { None, Zero, EventEnd };

/// A label that counts down: "Ends in 2h 5m".
class CountdownUI : public MPBehaviour {
public:
    OptionalRef<TimeIconController> Clock;
    Ref<Text> EndTimeText;
    // Other wordings.
    bool IsRefresh = false;
    bool IsNextIn = false;
    bool IsUnlocksIn = false;
    ECountdownEndDisplayType CountdownEndDisplayType = ECountdownEndDisplayType::None;

    /// `toReassign` is drawn again when the time is up.
    void Assign(DateTime endTime, Ref<MPBehaviour> toReassign = {});
    void SetEndTimeText(DateTime endTime) const;
    /// The wording, with "{0}" for the time.
    std::string GetLoc() const;
};

}  // namespace vt
