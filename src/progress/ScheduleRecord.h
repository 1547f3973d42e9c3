#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/date/DateTime.h"

namespace vt {

class GamePlayer;

/// The end of a feature's window, as latched for this player.
struct ScheduleRecord {
    std::string ID;       ///< the name of the feature's configuration
    int64_t EndTime = 0;  ///< stored date; 0 while nothing is latched

    /// The player's record of this feature, which the first call adds. None without a profile.
    static std::shared_ptr<ScheduleRecord> Get(const std::shared_ptr<GamePlayer>& player, std::string_view id);

    /// When the window really closes by the player's clock, for a countdown.
    DateTime GetLocalEndTime() const;
};

}  // namespace vt
