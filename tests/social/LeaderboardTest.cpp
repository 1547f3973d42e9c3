/*
 * Tests the leaderboard's rules on hand-built rows, and then a drawn row and the tab labels in a
 * started game. Row and Parts build the input for the rules: when a partly fetched board may be
 * shown, and how separators split a board into seasons with ranks of their own. The board of
 * friends is made from a player's profile instead.
 */
#include <gmock/gmock.h>

#include "game/loading/SceneReadyMarker.h"
#include "game/profile/GamePlayer.h"
#include "platform/ui/graphics/Text.h"
#include "social/FriendData.h"
#include "social/LeaderboardItem.h"
#include "social/LeaderboardSeparator.h"
#include "social/LeaderboardTab.h"
#include "social/PopupLeaderboard.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using Board = EngineTest;

// A season separator is an ordinary row too, with the season as its name and "separator" as its
// plate.
LeaderboardRow Row(int32_t id, std::string name = "", std::string plate = "00_Default") {
    auto row = std::make_shared<LeaderboardDataOf<int32_t>>();
    row->Id = id;
    row->name = std::move(name);
    row->plate = std::move(plate);
    return row;
}

// Keys count from zero and ids from one. Parts(25, {7}) holds 24 rows under the keys 0 to 24
// without 7, and the row under key 8 has the id 9.
std::map<int32_t, LeaderboardRow> Parts(int count, std::initializer_list<int> missing = {}) {
    std::map<int32_t, LeaderboardRow> parts;
    for (int position = 0; position < count; ++position) {
        if (std::ranges::count(missing, position) == 0) {
            parts[position] = Row(position + 1);
        }
    }
    return parts;
}

TEST_F(Board, IsDrawnOnlyOnceItsTopIsComplete) {
    // A gap at position 7 gives no rows at all, rather than a shorter list.
    EXPECT_FALSE(PopupLeaderboard::CompleteRows(Parts(25, {7})));
    EXPECT_EQ(PopupLeaderboard::CompleteRows(Parts(25))->size(), 25u);
    // Below the top, a gap does not hold the board back.
    EXPECT_EQ(PopupLeaderboard::CompleteRows(Parts(25, {22}))->size(), 24u);
    // A board shorter than the top is complete with the rows it has, but it still needs its first
    // one.
    EXPECT_EQ(PopupLeaderboard::CompleteRows(Parts(3))->size(), 3u);
    EXPECT_FALSE(PopupLeaderboard::CompleteRows(Parts(3, {0})));
}

TEST_F(Board, RanksEachSeasonFromOneBelowItsSeparator) {
    std::vector<LeaderboardRow> rows{Row(1, "season_2403", "separator")};
    for (int id = 2; id <= 6; ++id) {
        rows.push_back(Row(id));
    }
    rows.push_back(Row(7, "season_2402", "separator"));
    rows.push_back(Row(8));
    rows.push_back(Row(9));

    // This also takes the separators out of the rows, so seven of the nine remain. It comes before
    // RankOf, which is given one row at a time and sees no separator itself.
    const auto separators = TakeSeparators(rows);
    ASSERT_EQ(separators.size(), 2u);
    // The last two digits come first in the pair: "season_2403" gives 3 and 24. A name without
    // such digits gives two zeros, as checked at the end.
    EXPECT_EQ(LeaderboardSeparator::SeasonOf(separators[0]->data), std::pair(3, 24));
    EXPECT_EQ(LeaderboardSeparator::SeasonOf(separators[1]->data), std::pair(2, 24));
    EXPECT_EQ(separators[1]->id, 7);

    std::vector<int32_t> ranks;
    for (const LeaderboardRow& row : rows) {
        ranks.push_back(LeaderboardItem::RankOf(*row));
    }
    // A rank is the row's id less the id of the separator above it: id 6 under separator 1 has
    // rank 5, and id 9 under separator 7 has rank 2.
    EXPECT_THAT(ranks, ElementsAre(1, 2, 3, 4, 5, 1, 2));
    EXPECT_EQ(LeaderboardSeparator::SeasonOf("season_x"), std::pair(0, 0));
}

TEST_F(Board, OfFriendsRanksThePlayerAmongThem) {
    GamePlayer player;
    player.Name = "Me";
    player.Trophies = 500;
    player.FriendList = {std::make_shared<FriendData>(FriendData{.userID = "a", .name = "Ann", .leagueScore = 700}),
                         std::make_shared<FriendData>(FriendData{.userID = "b", .name = "Bob", .leagueScore = 300})};

    std::vector<std::tuple<int32_t, std::string, bool, std::string>> shown;
    for (const LeaderboardRow& row : PopupLeaderboard::FriendRows(player)) {
        shown.emplace_back(row->Id, row->name, row->isMe, row->userID);
    }
    // With 500 trophies the player falls between 700 and 300, and the ids are the places in that
    // order. The friends' user ids "a" and "b" are not carried over into the rows.
    EXPECT_THAT(shown, ElementsAre(std::tuple(1, "Ann", false, ""), std::tuple(2, "Me", true, ""),
                                   std::tuple(3, "Bob", false, "")));
}

class BoardRow : public GameTest {};

// A row whose score changes swells, and takes the new score only as it settles: the animation that it plays says when.
TEST_F(BoardRow, TakesANewScoreAsItsChangeSettles) {
    Spawn("{SceneReadyMarker: {Ready: true}}");
    const Ref<LeaderboardItem> item =
        Spawn("{Canvas: {}, children: [{use: screens/social/leaderboard_row, LeaderboardItem: {Template: false}}]}")
            ->GetInChildren<LeaderboardItem>();
    // The id and the name stay the same from call to call, so the second Assign differs from the
    // first in its score alone.
    const auto scored = [](int32_t score) {
        LeaderboardRow row = Row(4, "Ann");
        row->score = score;
        return row;
    };
    item->Assign(scored(100));
    EXPECT_EQ(item->TimeText->GetText(), "100");

    // After a quarter of a second the row is enlarged and still shows 100. Half a second later it
    // is back at its own size and shows 140.
    item->Assign(scored(140));
    RunSeconds(0.25f);
    EXPECT_EQ(item->TimeText->GetText(), "100");
    EXPECT_GT(item->GetNode().LocalScale().x, 1.0f);

    RunSeconds(0.5f);
    EXPECT_EQ(item->TimeText->GetText(), "140");
    EXPECT_FLOAT_EQ(item->GetNode().LocalScale().x, 1.0f);
}

class ChinaBoard : public ChinaGameTest {};

TEST_F(ChinaBoard, NamesTheLocalBoardForTheProvince) {
    player->Region = "BJ";
    EXPECT_EQ(LeaderboardTab::LabelFor("local"), "本地(京)");
    // A region without a known province leaves the plain label, with no empty brackets after it.
    player->Region = "XX";
    EXPECT_EQ(LeaderboardTab::LabelFor("local"), "本地");
}

}  // namespace
}  // namespace vt
