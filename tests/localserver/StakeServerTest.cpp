/*
 * Sends a registered player's requests to the fixture's server and checks how speed stakes open,
 * take bets, end and resolve, and how their leaderboard ranks. List and Bet both decode the first
 * reply to a request as a full stake set, so the effect of a bet is read from its own answer.
 * Tests pick a stake out of that set by tier or ID and compare it with an earlier reading. What
 * the server offers depends on its clock and on the computer's runs it was given, so a test
 * changes one of these and then asks again.
 */
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "localserver/computer/ComputerRuns.h"
#include "platform/core/log/Console.h"
#include "race/record/CarRecord.h"
#include "race/record/CarRecordSave.h"
#include "tests/support/OnlineTest.h"

namespace vt {
namespace {

using Type = GameMessage::Type;
using enum SpeedStakeEventConfig::Tier;

// Bet takes the side as the raw wire byte and not as the enum, so that a test can also send a side
// such as 7.
constexpr int8_t kLeft = static_cast<int8_t>(EStakeBettingStatus::Left);

class Stakes : public OnlineTest {
protected:
    void SetUp() override {
        // The leaderboard tests need these players: they expect three leaders whose IDs start with
        // "computer-" ahead of ann.
        server.SeatComputerPlayers();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
        // unregistered player.
        ASSERT_TRUE(Register());
    }

    // `known` names stakes that the caller already holds; an ended stake is asked for this way to
    // see its result. Each call also reports a score of 70 for the player, which the leaderboard
    // tests rely on. With no reply at(0) throws, which fails the test.
    std::shared_ptr<StakeDataSet> List(const std::vector<std::string>& known = {}) {
        return GameMessage::GetSpeedStakes(
            Ask(Type::GetSpeedStakes, [&](auto& m) { return m.GetSpeedStakes(known, 70); }).at(0));
    }

    // `total` is the player's whole bet on that side and not an addition to it. The ID goes out
    // both as a known stake and as the one to bet on, so the reply can still hold the stake when
    // its betting is over.
    std::shared_ptr<StakeDataSet> Bet(const std::string& id, int8_t side, int32_t total) {
        return GameMessage::GetSpeedStakes(
            Ask(Type::GetSpeedStakes, [&](auto& m) { return m.BetSpeedStake({id}, id, "ann", side, total); }).at(0));
    }

    /// The two runs of a stake, left first.
    static std::pair<CarRecordSave, CarRecordSave> RunsOf(const StakeData& stake) {
        CarRecordSave first;
        CarRecordSave second;
        GameMessage::RacePair(stake.RaceRecording, first, second);
        // The recording keeps its two runs in an order of its own, and Flipped says that the
        // second one drives on the left. A flipped recording of (A, B) therefore gives left = B
        // and right = A.
        return stake.Flipped ? std::pair{second, first} : std::pair{first, second};
    }

    // Gives the first stake of the tier in the order of the reply, or null if there is none. The
    // order matters once a tier has both an ended stake and its successor: the resolving test
    // expects the successor first.
    static std::shared_ptr<StakeData> OfTier(const StakeDataSet& set, SpeedStakeEventConfig::Tier tier) {
        const auto found = std::ranges::find(set.Set, tier, &StakeData::Tier);
        return found == set.Set.end() ? nullptr : *found;
    }
};

TEST_F(Stakes, AFreshServerOpensOneForEachTierBetweenTwoOfTheComputersRuns) {
    const auto first = List();
    ASSERT_EQ(first->Set.size(), 3u);
    for (const auto& stake : first->Set) {
        EXPECT_EQ(stake->Result, StakeResult::ONGOING);
        EXPECT_NE(stake->LeftUserID, stake->RightUserID);
        const auto [left, right] = RunsOf(*stake);
        // The names and IDs that the stake shows must be those inside its recording, side by side,
        // which also checks that Flipped is applied the right way round.
        EXPECT_EQ(std::tie(left.userID, left.playerName, right.userID, right.playerName),
                  std::tie(stake->LeftUserID, stake->LeftName, stake->RightUserID, stake->RightName));
        EXPECT_EQ(std::tuple(left.league, left.race), std::tuple(stake->League, stake->Race));
        ASSERT_EQ(stake->LeftCar.size(), 1u);
        EXPECT_EQ(std::tuple(stake->LeftCar[0]->type, stake->LeftCar[0]->level), std::tuple(left.car, left.carLevel));
        EXPECT_TRUE(CarRecord(left.data).IsPlayable());
        EXPECT_TRUE(CarRecord(right.data).IsPlayable());
    }

    // Asking again must not open new stakes: each tier keeps the ID it had in the first reply.
    const auto again = List();
    for (const auto tier : {Tier1, Tier2, Tier3}) {
        EXPECT_EQ(OfTier(*again, tier)->ID, OfTier(*first, tier)->ID);
    }
}

TEST_F(Stakes, AreNotOpenedInATierWithoutAPlayableRacePairWhichTheServerSaysWithTheCause) {
    ComputerRuns runs = ComputerRuns::Served();
    ASSERT_EQ(runs.stakes.size(), 3u);
    runs.stakes[1] = {Bytes(65'536, 1)};  // one more byte than the wire gives a race pair
    // The list is indexed by tier minus one, so index 1 above is tier 2, and dropping the last of
    // three entries leaves tier 3 with no race pair at all.
    runs.stakes.pop_back();
    server.ServeComputerRuns(std::move(runs));
    ExpectError("opens no stake of tier 2: its race pair of 65536 bytes is longer");
    ExpectError("opens no stake of tier 3: the computer's runs file");
    ExpectError("computer_runs");

    const auto set = List();
    ASSERT_EQ(set->Set.size(), 1u);
    EXPECT_EQ(set->Set[0]->Tier, Tier1);
}

TEST_F(Stakes, OpenInEveryTierAgainOnceTheServerThatServedOtherRunsHasEnded) {
    ComputerRuns runs = ComputerRuns::Served();
    runs.stakes.resize(1);
    {
        // The served runs are read through a static call, so they are shared by the servers of the
        // process. The inner scope ends `other` before List is called; three open tiers then show
        // that its single race pair went with it.
        GameServer other(serverFolder.Path() / "other.sqlite", {});
        other.ServeComputerRuns(std::move(runs));
        EXPECT_EQ(ComputerRuns::Served().stakes.size(), 1u);
    }
    EXPECT_EQ(List()->Set.size(), 3u);
}

TEST_F(Stakes, SayOnceForEachSetOfRunsServedWhichTierTheyOpenNoStakeIn) {
    ComputerRuns runs = ComputerRuns::Served();
    runs.stakes.pop_back();
    std::mutex mutex;
    std::vector<std::string> errors;
    // Redirect returns the sink it replaces, which is kept to be put back. The lambda passes
    // nothing on, so the earlier sink does not see these errors, and the lock keeps the list whole
    // if lines come from several threads.
    const Console::Sink judge = Console::Redirect([&](Console::Level level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        if (level == Console::Level::Error) {
            errors.emplace_back(line);
        }
    });
    // Two servings with two requests each make four requests but two error lines: one for each
    // serving, even though the runs are the same both times.
    for (int set = 0; set < 2; ++set) {
        server.ServeComputerRuns(runs);
        List();
        List();
    }
    // The lambda refers to the local mutex and list, so it has to be taken out before they go out
    // of scope.
    Console::Redirect(judge);

    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("opens no stake of tier 3"),
                                             testing::HasSubstr("opens no stake of tier 3")));
}

TEST_F(Stakes, CountTheWholeBetOfEachPlayerOnceAndRefuseNonsense) {
    const auto stake = OfTier(*List(), Tier1);

    // A second bet replaces the first: 30 and then 50 leave the sum 50 above the reading taken
    // before any bet, not 80.
    EXPECT_EQ(OfTier(*Bet(stake->ID, kLeft, 30), Tier1)->LeftBets, stake->LeftBets + 30);
    EXPECT_EQ(OfTier(*Bet(stake->ID, kLeft, 50), Tier1)->LeftBets, stake->LeftBets + 50);

    struct Case {
        std::string id;
        int8_t side;
        int32_t total;
    };
    // The cases are a side of 7, a negative total and an ID that names no stake. Each is still
    // answered with the full set, in which both sums must be as the bet of 50 left them.
    for (const auto& [id, side, total] :
         {Case{stake->ID, 7, 500}, Case{stake->ID, kLeft, -900}, Case{"../stake", kLeft, 10}}) {
        const auto after = OfTier(*Bet(id, side, total), Tier1);
        EXPECT_EQ(std::tuple(after->LeftBets, after->RightBets), std::tuple(stake->LeftBets + 50, stake->RightBets))
            << id;
    }
}

TEST_F(Stakes, ResolveAMinuteAfterTheirEndByTheFasterRunWhileTheirTierOpensOneOther) {
    const auto stake = OfTier(*List(), Tier1);

    // After 630 seconds the stake has ended, as its tier has opened another, but its result is
    // still ONGOING. The 60 seconds added further down carry it past the minute that it waits.
    AdvanceClock(600 + 30);
    const auto ended = List({stake->ID});
    const auto next = OfTier(*ended, Tier1);
    EXPECT_NE(next->ID, stake->ID);
    EXPECT_NE(next->RaceRecording, stake->RaceRecording) << "the tier's races take turns";
    EXPECT_EQ(std::ranges::count(List({stake->ID})->Set, Tier1, &StakeData::Tier), 2) << "the ended one and the next";
    EXPECT_EQ((*std::ranges::find(ended->Set, stake->ID, &StakeData::ID))->Result, StakeResult::ONGOING);

    // Betting is over.
    const auto late = *std::ranges::find(Bet(stake->ID, kLeft, 10)->Set, stake->ID, &StakeData::ID);
    EXPECT_EQ(late->LeftBets, stake->LeftBets);

    AdvanceClock(60);
    const auto resolved = *std::ranges::find(List({stake->ID})->Set, stake->ID, &StakeData::ID);
    const auto [left, right] = RunsOf(*stake);
    // Equal times count as a win for the left side. RunsOf has already undone the flip, so the
    // times belong to the sides that were bet on.
    EXPECT_EQ(resolved->Result, left.time <= right.time ? StakeResult::LEFTWIN : StakeResult::RIGHTWIN);
}

TEST_F(Stakes, ComeWithTheThreeLeadersAndThenThePlayer) {
    const auto rows = List()->LBRelevant;  // scores 70, far below the leaders
    ASSERT_EQ(rows.size(), 4u);
    for (int32_t rank = 1; rank <= 3; ++rank) {
        EXPECT_EQ(rows[rank - 1]->Ranking, rank);
        EXPECT_TRUE(rows[rank - 1]->UserId.starts_with("computer-"));
    }
    EXPECT_EQ(rows.back()->UserId, "ann");
    // A rank of 3 or better would put the player among the leaders, who have just been checked to
    // be the computer's.
    EXPECT_GT(rows.back()->Ranking, 3);
}

TEST_F(Stakes, TheBoardRanksByScoreWithThePlayerAmongTheComputersPlayers) {
    List();  // scores 70
    const auto rows = GameMessage::SpeedStakeLeaderboard(
        Ask(Type::SpeedStakeLeaderboard, [](auto& m) { return m.SpeedStakeLeaderboard(); }).at(0));
    ASSERT_GT(rows.size(), 10u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Ranks run on without gaps or shared places, while the scores may be equal from one row
        // to the next.
        EXPECT_EQ(rows[i]->Ranking, static_cast<int32_t>(i + 1));
        if (i > 0) {
            EXPECT_LE(rows[i]->Event2Count, rows[i - 1]->Event2Count);
        }
    }
    EXPECT_TRUE(
        std::ranges::any_of(rows, [](const auto& row) { return row->UserId == "ann" && row->Event2Count == 70; }));
}

}  // namespace
}  // namespace vt
