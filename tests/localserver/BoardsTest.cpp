/*
 * Asks the test server for leaderboards and checks their order, their week separators and the
 * names on them. Board collects a whole board, one reply to a row, and the tests work on the
 * sorted rows it returns.
 */
#include <gmock/gmock.h>

#include "tests/support/OnlineTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using Type = GameMessage::Type;

/// A server with its computer players, on 13 January 2027, in week 2 of 2027.
class Boards : public OnlineTest {
protected:
    Boards() { server.SeatComputerPlayers(); }

    std::vector<LeaderboardReply> Board(const std::string& name, const std::string& parameter = "") {
        const auto ask = [&](GameMessage& message) {
            return name.empty() ? message.GetLeaderboardNew({}) : message.GetLeaderboardSpecial(name, parameter, {});
        };
        // The first request only learns the row count, and the second collects that many replies.
        // An empty board still answers with one row whose count is 0, hence the minimum of 1,
        // which also lets callers use front().
        const LeaderboardReply first = GameMessage::LeaderboardResultNew(Ask(Type::LeaderboardResultNew, ask).at(0));
        std::vector<LeaderboardReply> rows;
        for (const Bytes& reply : Ask(Type::LeaderboardResultNew, ask, std::max(first.count, 1))) {
            rows.push_back(GameMessage::LeaderboardResultNew(reply));
        }
        // Replies need not arrive in the order of the board, so position restores it.
        std::ranges::sort(rows, {}, &LeaderboardReply::position);
        return rows;
    }
};

TEST_F(Boards, PutThePlayerAmongTheComputersByTrophies) {
    player->Trophies = 1500;
    ASSERT_TRUE(Register());

    const std::vector<LeaderboardReply> rows = Board("");
    ASSERT_GT(rows.size(), 10u);
    EXPECT_EQ(rows.size(), static_cast<size_t>(rows.front().count));
    // Equal scores pass; a row may just not outscore the one before it.
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &LeaderboardReply::score));
    EXPECT_EQ(std::ranges::count(rows, player->Name, &LeaderboardReply::name), 1);
}

TEST_F(Boards, OfPastWeeksHeadEachWeekWithASeparator) {
    std::vector<std::string> separators;
    for (const LeaderboardReply& row : Board("prevseasons")) {
        if (row.plate == "separator") {
            separators.push_back(row.name);
        }
    }
    // Going back from week 2 of 2027 comes week 1, then week 53, since 2026 has 53 ISO weeks.
    EXPECT_THAT(separators, ElementsAre("season_2701", "season_2653", "season_2652", "season_2651"));
}

TEST_F(Boards, TellTheLocalPlayersApart) {
    for (const LeaderboardReply& row : Board("local", "BJ")) {
        EXPECT_THAT(row.name, testing::AnyOf("闪电小王子", "北极星", "云端车手"));
    }
    EXPECT_EQ(Board("local", "XX").front().count, 0);
    EXPECT_EQ(Board("nothing").front().count, 0);
    EXPECT_GE(Board("special").front().score, Board("").front().score);
}

}  // namespace
}  // namespace vt
