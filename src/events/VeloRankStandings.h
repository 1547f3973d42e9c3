#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/amounts/UniAmountList.h"

namespace vt {

class GamePlayer;
struct VeloRankRecord;
struct VeloRankState;

/// A week's group as it stands: every seat of the group in order, split into those who move up, stay and move down.
struct VeloRankStandings {
    std::vector<std::shared_ptr<VeloRankRecord>> Promoted;
    std::vector<std::shared_ptr<VeloRankRecord>> Staying;
    std::vector<std::shared_ptr<VeloRankRecord>> Demoted;

    int32_t RankAction = 0;  ///< the player's: +1 up, 0 stays, -1 down
    UniAmountList CurrentRewards;
    int32_t Position = -1;  ///< the player's place among the members, from 1; -1 when not one of them

    /// Scores and sorts the members of `week` and seats the first of them, as many as its tier has seats. The seats
    /// that nobody has taken are filled from `dummies`, which grows as needed and keeps its rows from one call to the
    /// next.
    static VeloRankStandings Of(VeloRankState& week, const GamePlayer& player,
                                std::vector<std::shared_ptr<VeloRankRecord>>& dummies);

    /// The tier that `action` gives a player of `tier` in a group of `groupTier`.
    static int32_t ResolvedRank(int32_t action, int32_t tier, int32_t groupTier);
};

}  // namespace vt
