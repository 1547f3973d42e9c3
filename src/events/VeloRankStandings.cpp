/*
 * Works out a week's standings. The members are scored, sorted and checked for ties, then seated
 * up to the size of the tier, with blank rows in the open seats, and each seat goes to the rising,
 * staying or falling list. The records are shared with the week, so places, rewards and scores are
 * written into its own members. The player's action from here is what ResolvedRank turns into a
 * new tier.
 */
#include "events/VeloRankStandings.h"

#include <algorithm>

#include "events/VeloRankConfig.h"
#include "events/VeloRankRankConfig.h"
#include "events/VeloRankState.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"

namespace vt {
namespace {

const VeloRankConfig& Config() {
    return *Game::settings().VeloRankConfig;
}

// Needs the sorted list, where equal scores are neighbours. Scores of 30, 20, 20, 0, 0 mark only
// the two members with 20.
void MarkTiedTimes(const std::vector<std::shared_ptr<VeloRankRecord>>& members) {
    for (size_t i = 0; i < members.size(); ++i) {
        const int32_t score = members[i]->Score;
        const bool tiesBefore = i > 0 && members[i - 1]->Score == score;
        const bool tiesAfter = i + 1 < members.size() && members[i + 1]->Score == score;
        members[i]->ShowTotalTime = score > 0 && (tiesBefore || tiesAfter);
    }
}

}  // namespace

VeloRankStandings VeloRankStandings::Of(VeloRankState& week, const GamePlayer& player,
                                        std::vector<std::shared_ptr<VeloRankRecord>>& dummies) {
    // Null unless a shared pointer owns the week, and the members would then all score 0.
    const auto self = std::static_pointer_cast<VeloRankState>(week.weak_from_this().lock());
    for (const auto& member : week.Players) {
        member->State = self;
        member->ComputeScore();
    }
    std::ranges::stable_sort(week.Players, VeloRankRecord::Sorter);
    MarkTiedTimes(week.Players);

    const VeloRankRankConfig& tier = *week.GetConfig();
    // The group has as many seats as its tier: members that a server adds beyond them take none.
    const int32_t seatCount = std::max(tier.PlayerCount(), 0);
    std::vector<std::shared_ptr<VeloRankRecord>> seats(
        week.Players.begin(), week.Players.begin() + std::min<ptrdiff_t>(seatCount, std::ssize(week.Players)));
    for (size_t dummy = 0; std::ssize(seats) < seatCount; ++dummy) {
        if (dummy == dummies.size()) {
            dummies.push_back(std::make_shared<VeloRankRecord>());
        }
        seats.push_back(dummies[dummy]);
    }

    VeloRankStandings standings;
    const int32_t up = tier.RankUpPlayerCount();
    const int32_t down = tier.RankDownPlayerCount();
    const bool canRise = week.Tier < Config().MaxRank() && up > 0;
    const bool canFall = week.Tier > 0 && down > 0;
    // With 20 seats, 3 up and 2 down, 15 stay. In the lowest tier nobody falls and 17 stay; in the
    // highest nobody rises and 18 stay.
    const int32_t stay = seatCount - (canRise ? up : 0) - (canFall ? down : 0);

    for (size_t j = 0; j < seats.size(); ++j) {
        VeloRankRecord& seat = *seats[j];
        seat.Place = static_cast<int32_t>(j) + 1;
        seat.Rewards = tier.RewardsPerPlacement.empty()
                           ? UniAmountList()
                           : tier.RewardsPerPlacement[std::min(j, tier.RewardsPerPlacement.size() - 1)];
        seat.State = self;

        int32_t action = 0;
        // Without a time a seat neither rises nor takes one of the counted staying places. With 20
        // seats, 3 up, 2 down and 6 racers, 3 rise, 3 stay and the other 14 fall. Where the tier
        // cannot fall, those 14 stay as well.
        const bool raced = seat.TotalTime > 0;
        if (canRise && std::ssize(standings.Promoted) < up && raced) {
            standings.Promoted.push_back(seats[j]);
            action = 1;
        } else if (std::ssize(standings.Staying) < stay && raced) {
            standings.Staying.push_back(seats[j]);
        } else if (canFall) {
            standings.Demoted.push_back(seats[j]);
            action = -1;
        } else {
            standings.Staying.push_back(seats[j]);
        }

        // Blank seats have an empty id, which must not match a profile without one.
        if (!seat.UserID.empty() && seat.UserID == player.CloudKitID) {
            standings.RankAction = action;
            standings.CurrentRewards = seat.Rewards;
        }
    }

    // Searches all members, seated or not. One who is sorted beyond the last seat still gets a
    // position, while action and rewards keep their defaults.
    const auto own = std::ranges::find(week.Players, player.CloudKitID, &VeloRankRecord::UserID);
    standings.Position = own != week.Players.end() ? static_cast<int32_t>(own - week.Players.begin()) + 1 : -1;
    return standings;
}

int32_t VeloRankStandings::ResolvedRank(int32_t action, int32_t tier, int32_t groupTier) {
    if (action < 0) {
        return tier > 0 ? tier - 1 : tier;
    }
    if (action > 0) {
        // A player of tier 2 who rises in a group of tier 4 reaches 5, and one who is already at 6
        // stays there.
        return tier < Config().MaxRank() ? std::max(tier, groupTier + 1) : tier;
    }
    return tier;
}

}  // namespace vt
