#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class GamePlayer;

/// The daily race on one zone, and the times that earn its stars.
struct DailyStarsGoalSetting {
    MetaGame::Zone Zone = MetaGame::Zone::Zone1;
    float RaceLength = 0;
    float Stars2Limit = 0;  ///< seconds
    float Stars3Limit = 0;  ///< seconds
};

/// The daily challenge, in which a group of players collects stars towards shared rewards.
class DailyStarsConfig : public Asset {
public:
    static constexpr std::string_view ChallengeID = "daily";  ///< the challenge's chat room

    MetaGame::League UnlocksAt = MetaGame::League::League1;
    std::vector<int32_t> StarReqs;       ///< the milestones of the group's total, ascending
    std::vector<UniAmount> StarRewards;  ///< one for each milestone
    std::vector<std::shared_ptr<DailyStarsGoalSetting>> DailyStarsGoalSettings;

    /// Gives a player without a challenge the entry with which to join one. True when it did.
    static bool UpdateData(GamePlayer& player);
    /// None for a zone without goals.
    std::shared_ptr<DailyStarsGoalSetting> GetGoal(MetaGame::Zone zone) const;
};

}  // namespace vt
