#pragma once

#include <string_view>

#include "platform/core/date/DateTime.h"

namespace vt {

/// The zone that local dates are in: the machine's until another is chosen. Any thread may use it.
class TimeZone {
public:
    /// Also picks up a change of the machine's setting.
    static void UseSystem();
    /// `name` is as in "Asia/Shanghai". Throws std::invalid_argument for an unknown one.
    static void UseNamed(std::string_view name);
    /// Throws std::invalid_argument for a day or more.
    static void UseFixed(TimeSpan aheadOfUniversal);

    /// How far local time is ahead of universal time at a universal date.
    static TimeSpan OffsetAtUniversal(DateTime universal);
    /// The same at a local date. An hour that the clocks skip or repeat counts as winter time.
    static TimeSpan OffsetAtLocal(DateTime local);
};

}  // namespace vt
