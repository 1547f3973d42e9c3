#pragma once

#include "platform/core/date/DateTime.h"

namespace vt {

/// The device's date and time: the machine's, or a virtual one that moves only when told to. Any thread may use it.
/// It can jump either way, as a phone's does. TimeZone.h chooses the zone.
class WallClock {
public:
    static DateTime UtcNow();
    /// The local date and time.
    static DateTime Now();

    /// Takes the ticks of `startUtc` as universal, whatever its kind.
    static void UseVirtual(DateTime startUtc);
    static void UseSystem();

    /// Moves a virtual clock forwards or back, and does nothing to the machine's.
    static void Advance(TimeSpan span);
};

}  // namespace vt
