#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vt {

class GamePlayer;

/// What the player has spent and claimed in one spending activity.
struct ActivityRewardsState {
    std::string ID;
    int64_t EndTime = 0;   ///< stored date
    float TotalSpent = 0;  ///< in the currency CCode
    uint64_t Claimed = 0;  ///< a bit per tier
    std::string CCode;     ///< ISO code; empty until the first purchase

    /// Starts the activities that are due. Each runs once for a profile. True when one has started.
    static bool UpdateAll(const std::shared_ptr<GamePlayer>& player);
    /// Counts a purchase in each of the current profile's activities, ended or not, that is kept in this currency.
    /// True when any did.
    static bool AddPurchase(std::string_view currencyCode, float amount);

    /// Whether a tier is reached and not claimed. The tiers must have their run-time links.
    bool HasBadge() const;
    /// Shows the activity: one that runs by the schedule in the look of a dated event.
    static void OpenPopup(std::shared_ptr<ActivityRewardsState> state);
};

}  // namespace vt
