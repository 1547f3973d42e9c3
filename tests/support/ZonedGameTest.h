#pragma once

#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"
#include "tests/support/GameTest.h"

namespace vt {

/// The game with a new profile, on a device whose zone is the parameter, in hours ahead of universal time.
class ZonedGameTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    ZonedGameTest() {
        TimeZone::UseFixed(Offset());
        player = UseNewPlayer();
    }

    TimeSpan Offset() const { return TimeSpan::FromHours(GetParam()); }

    static DateTime Universal(const CalendarParts& parts) { return DateTime::FromParts(parts, DateKind::Universal); }
    static DateTime Local(const CalendarParts& parts) { return DateTime::FromParts(parts, DateKind::Local); }

    /// Sets the device's clock, forwards or back.
    static void SetClock(DateTime moment) { WallClock::UseVirtual(moment.ToUniversal()); }
};

inline const auto kWestAndEast = testing::Values(-8, 0, 8);

}  // namespace vt
