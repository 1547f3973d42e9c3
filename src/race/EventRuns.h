#pragma once

#include <memory>

namespace vt {

class Car;
struct CarRecordSave;

/// Where a race meets the live event that LoadingUI's mode names. All need a profile.
struct EventRuns {
    /// The rival's run to race against; none in the solo modes, and while nobody has set a time.
    static std::shared_ptr<CarRecordSave> FindGhost();

    /// Whether the player has set a time already, in an event that keeps the best of several.
    static bool HasResult();

    /// Keeps the finished car's result if it is the player's best. Nothing is booked when the event has gone meanwhile.
    static void Book(const Car& car);
};

}  // namespace vt
