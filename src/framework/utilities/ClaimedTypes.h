#pragma once

#include <array>
#include <string_view>

namespace vt {

/// The categories under which the profile records claimed rewards, each as the category, a "-" and an id.
struct ClaimedTypes {
    static constexpr std::string_view SpeedHunter = "SpeedHunter";
    static constexpr std::string_view DailyStars = "DailyStars";
    static constexpr std::string_view VeloRank = "VeloRank";
    static constexpr std::string_view Gift = "Gift";
    static constexpr std::string_view SeasonMilestones = "SeasonMS";
    static constexpr std::string_view SpeedStake = "SS";
    static constexpr std::string_view DailyRewardsMain = "DRM";
    static constexpr std::string_view DailyRewardsTop = "DRT";

    static constexpr std::array AllTypes{SpeedHunter,      DailyStars, VeloRank,         Gift,
                                         SeasonMilestones, SpeedStake, DailyRewardsMain, DailyRewardsTop};
};

}  // namespace vt
