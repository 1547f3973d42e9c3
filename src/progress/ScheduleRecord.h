#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// The end of a feature's window, as latched for this player.
struct ScheduleRecord {
    std::string ID;       ///< the name of the feature's configuration
    int64_t EndTime = 0;  ///< stored date; 0 while nothing is latched
};

}  // namespace vt
