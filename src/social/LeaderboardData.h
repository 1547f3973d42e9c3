#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

/// A row that heads a group of the board, such as the players of one past season.
struct LeaderboardSeparatorData {
    int32_t id = 0;    ///< the position that it takes on the board
    std::string data;  ///< the group's key, such as "season_2403"
};

enum class LeaderboardMode { NORMAL, FRIENDS, ADDITIONAL };

/// Splits rows into players and the separators between their groups. Each player learns the separator above it.
template <class Row>
std::vector<std::shared_ptr<LeaderboardSeparatorData>> TakeSeparators(std::vector<Row>& rows) {
    std::vector<std::shared_ptr<LeaderboardSeparatorData>> separators;
    int32_t baseId = 0;
    std::erase_if(rows, [&](const Row& row) {
        if (row->plate == "separator") {
            separators.push_back(std::make_shared<LeaderboardSeparatorData>(row->Id, row->name));
            baseId = row->Id;
            return true;
        }
        row->BaseId = baseId;
        return false;
    });
    return separators;
}

}  // namespace vt
