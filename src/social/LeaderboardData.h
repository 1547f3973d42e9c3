#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/settings/MetaGame.h"

namespace vt {

struct UserAdditionalData;

/// One row of a leaderboard.
struct LeaderboardData {
    int32_t Id = 0;      ///< the position, from 1; a separator takes one too
    int32_t BaseId = 0;  ///< that of the separator above; 0 for none
    bool isMe = false;
    bool isEmpty = false;  ///< a placeholder
    std::string userID;
    std::string name;   ///< of a separator, its group's key
    std::string plate;  ///< "separator" marks one
    bool hasCar = true;
    MetaGame::ECard car{};
    MetaGame::Rank carRank{};
    int32_t level = 0;
    std::shared_ptr<UserAdditionalData> uad;
};

template <class Score>
struct LeaderboardDataOf : LeaderboardData {
    Score score{};
};

}  // namespace vt
