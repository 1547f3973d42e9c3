/*
 * Checks how a weekly group is turned into standings: who moves up, stays or moves down, and which
 * tier the player ends in. Week builds a small group with known results, and VeloRankStandings::Of
 * sorts its members, fills the free seats up to the tier's size and splits them into three lists.
 * The empty seats live in a list that the caller owns and passes in again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "events/VeloRankStandings.h"
#include "events/VeloRankState.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class WeeklyRanking : public GameTest {
protected:
    WeeklyRanking() { player->CloudKitID = "me"; }

    /// A group of the tier in which "a" and the player have raced the first day, "a" faster, and "idle" never.
    std::shared_ptr<VeloRankState> Week(int32_t tier) const {
        // Members are listed as idle, me, a, which is not their order by result, so the tests pass
        // only if the standings sort them.
        const auto week = std::make_shared<VeloRankState>(tier);
        week->ID = "w";
        for (const char* id : {"idle", "me", "a"}) {
            week->Players.push_back(std::make_shared<VeloRankRecord>(VeloRankRecord{.UserID = id}));
        }
        week->GetMyDay(0)->ResultTime = 41;
        week->GetDay(0)->Records.push_back(
            std::make_shared<VeloRankDayRecord>(VeloRankDayRecord{.UserID = "a", .ResultTime = 40}));
        return week;
    }

    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<VeloRankRecord>>& records) {
        std::vector<std::string> ids;
        std::ranges::transform(records, std::back_inserter(ids), &VeloRankRecord::UserID);
        return ids;
    }

    // Filled by VeloRankStandings::Of with the empty seats, and handed back to it on the next call
    // so that they can be used again.
    std::vector<std::shared_ptr<VeloRankRecord>> dummies;
};

}  // namespace

TEST_F(WeeklyRanking, RacersMoveUpAndThoseWhoNeverRacedMoveDown) {
    const auto week = Week(1);
    const VeloRankStandings standings = VeloRankStandings::Of(*week, *player, dummies);

    EXPECT_THAT(Ids(standings.Promoted), testing::ElementsAre("a", "me"));
    EXPECT_TRUE(standings.Staying.empty()) << "a seat is kept only by racing";
    // Three members in twenty seats leave 17 empty. With the two racers promoted, "idle" and those
    // 17 make 18.
    EXPECT_EQ(standings.Demoted.size(), 18U) << "the idle member and seventeen empty seats";
    EXPECT_EQ(standings.Demoted.front()->UserID, "idle");
    EXPECT_EQ(standings.Demoted.back()->Place, 20);
    EXPECT_EQ(standings.RankAction, 1);
    EXPECT_EQ(standings.Position, 2);
    EXPECT_EQ(UniAmount::GetUniAmount(standings.CurrentRewards.Items, UniAmount::Type::CURRENCY, "HardCurrency"), 65);

    // Called only for its effect on the list: the second call must find the 17 seats and not add
    // 17 more.
    VeloRankStandings::Of(*week, *player, dummies);
    EXPECT_EQ(dummies.size(), 17U) << "the empty seats are kept for the next drawing";
}

TEST_F(WeeklyRanking, AGroupHasTheSeatsOfItsTierHoweverManyMembersItHas) {
    // Every tier here has twenty seats. Members that never raced sort by their ids, after the two who did.
    struct Case {
        // For 21 members, "a", "me" and "idle" come first, then m03 to m20. Seat 20 goes to m19
        // and m20 gets none.
        int members;
        size_t emptySeats;
        std::string lastSeat;
    };
    for (const auto& [members, emptySeats, lastSeat] :
         {Case{19, 1, ""}, Case{20, 0, "m19"}, Case{21, 0, "m19"}, Case{40, 0, "m19"}}) {
        const auto week = Week(1);
        // Starts at 3, after the members that Week adds. The number is padded to two digits
        // because ids sort as text, where "m10" would come before "m3".
        for (int i = std::ssize(week->Players); i < members; ++i) {
            week->Players.push_back(
                std::make_shared<VeloRankRecord>(VeloRankRecord{.UserID = fmt::format("m{:02}", i)}));
        }
        // Starts each case with no seats, so that the size below counts those this call needed.
        dummies.clear();
        const VeloRankStandings standings = VeloRankStandings::Of(*week, *player, dummies);

        // Joined from the top list to the bottom one, the three lists give the seats in order of
        // place, so the last element is the last seat.
        std::vector<std::shared_ptr<VeloRankRecord>> seats = standings.Promoted;
        seats.insert(seats.end(), standings.Staying.begin(), standings.Staying.end());
        seats.insert(seats.end(), standings.Demoted.begin(), standings.Demoted.end());
        ASSERT_EQ(seats.size(), 20U) << members << " members";
        EXPECT_EQ(dummies.size(), emptySeats) << members << " members";
        EXPECT_EQ(seats.back()->UserID, lastSeat) << members << " members";
        EXPECT_EQ(seats.back()->Place, 20) << members << " members";
        EXPECT_EQ(standings.Position, 2) << members << " members";
    }
}

TEST_F(WeeklyRanking, TheLowestTierKeepsEveryoneAndTheHighestPromotesNobody) {
    // Tier 0 has nothing below it, so "idle" and the 17 empty seats stay instead of moving down.
    // The two racers still go up.
    const VeloRankStandings lowest = VeloRankStandings::Of(*Week(0), *player, dummies);
    EXPECT_EQ(lowest.Promoted.size(), 2U);
    EXPECT_EQ(lowest.Staying.size(), 18U);
    EXPECT_TRUE(lowest.Demoted.empty());

    // In tier 4 the racers stay, which makes the player's action 0 in spite of the second place.
    const VeloRankStandings highest = VeloRankStandings::Of(*Week(4), *player, dummies);
    EXPECT_TRUE(highest.Promoted.empty());
    EXPECT_THAT(Ids(highest.Staying), testing::ElementsAre("a", "me"));
    EXPECT_EQ(highest.RankAction, 0);
}

TEST_F(WeeklyRanking, ATierMovesByOneStepDownAndToAboveTheGroupUp) {
    struct Case {
        // Down takes one from the player's tier and stops at 0. Up leads to one above the group's
        // tier, but not below the player's own tier or above 4: tier 0 in group 1 gives 2, tier 3
        // in group 1 stays 3, and tier 4 in group 4 stays 4. Action 0 leaves the tier as it is.
        int action, tier, groupTier, resolved;
    };
    for (const auto [action, tier, groupTier, resolved] : {Case{-1, 2, 2, 1}, Case{-1, 0, 0, 0}, Case{1, 0, 1, 2},
                                                           Case{1, 3, 1, 3}, Case{1, 4, 4, 4}, Case{0, 3, 1, 3}}) {
        EXPECT_EQ(VeloRankStandings::ResolvedRank(action, tier, groupTier), resolved)
            << action << " from " << tier << " in " << groupTier;
    }
}

}  // namespace vt
