/*
 * Drives whole races in the event modes and checks what they book, whom they put on the road and
 * where they lead afterwards. A test prepares the player's event entry, or hands a stage or stake
 * to the race as its context, then starts, drives and reads the outcome back from that same
 * object. Event data has to be in place before the start, and a result can be read only once the
 * booking is done.
 */
#include <gmock/gmock.h>

#include "events/BEStageData.h"
#include "events/BigEventConfig.h"
#include "events/SoloChallengeConfig.h"
#include "events/SoloStageData.h"
#include "events/SpeedHunterData.h"
#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "events/VeloRankState.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "online/messages/GameMessage.h"
#include "progress/DailyStarsData.h"
#include "race/RaceEndTrigger.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreResultUI.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "race/traffic/TrafficCar.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/RaceTest.h"
#include "tools/playtest/Hand.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

using enum GameMode;

class RaceModesTest : public RaceTest {
protected:
    RaceModesTest() { player->CloudKitID = "me"; }

    void Finish(const RaceOrder& order) {
        Start(order);
        Drive();
        AwaitBooking();
    }

    // Replaces whatever rooms the player had with one. The data returned is the object the race
    // books into, so a test can read or alter its records between races.
    std::shared_ptr<SpeedHunterData> JoinRoom() {
        const auto entry = std::make_shared<SpeedHunterBaseData>();
        entry->ID = "room";
        player->SpeedHunters = {entry};
        return entry->ToData();
    }

    // Builds one level per goal, in the order given. A TIME goal becomes the time limit; for other
    // types the limit stays at 60 and the goal counts as the score. A goal of 1e9f is out of reach
    // but still fits an int32_t.
    static std::shared_ptr<SoloStageData> SoloStageOf(SoloLevelType type, std::initializer_list<float> goals) {
        const auto stage = std::make_shared<SoloStageData>();
        stage->ReferenceStage = std::make_shared<SoloStage>();
        stage->ReferenceStage->Type = type;
        for (const float goal : goals) {
            const auto level = stage->ReferenceStage->Levels.emplace_back(std::make_shared<SoloLevel>());
            level->TimeLimit = type == SoloLevelType::TIME ? goal : 60;
            level->ScoreLimit = static_cast<int32_t>(goal);
        }
        return stage;
    }

    /// A stake whose left driver is a second quicker than the right one.
    std::shared_ptr<StakeData> RecordStake() {
        Finish({});
        CarRecordSave left = RecordedRun();
        CarRecordSave right = left;
        left.userID = "left";
        right.userID = "right";
        // Both sides share one set of samples, so only this extra second sets them apart in pace.
        right.recordTime += 1;

        const auto stake = std::make_shared<StakeData>();
        *stake = {
            .ID = "stake", .League = left.league, .Race = left.race, .LeftUserID = "left", .RightUserID = "right"};
        stake->RaceRecording = GameMessage::Create(GameMessage::Type::Ok)
                                   ->RacePair(left, right, Player().recorder->EncodeControls())
                                   ->Data;
        return stake;
    }
};

/// The tests that drive a mode to its finish do so on several roads.
class SeededRaceModes : public RaceModesTest, public testing::WithParamInterface<int32_t> {
protected:
    // The seed has to be in place before the test body starts its first race.
    SeededRaceModes() { LoadingUI::TrackGenerationSeed = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Race, SeededRaceModes, testing::Values(1, 77, 20270113));

TEST_P(SeededRaceModes, ATimeTrialKeepsTheBestRunAndRacesARivalAsAnUntouchableGhost) {
    const auto room = JoinRoom();
    Finish({.mode = VSCHALLENGE});
    EXPECT_FALSE(Race().opponentCar);
    const auto own = room->MyRecord();
    EXPECT_EQ(own->Result, Player().RaceTime());

    const auto rival = std::make_shared<SpeedHunterRecord>(*own);
    rival->UserID = "rival";
    rival->Result = 1;
    rival->RecordedLenght /= 2;
    // No drive comes in under 2 seconds, so the second run has to leave this record as it is.
    own->Result = 2;
    room->Records.push_back(rival);
    room->SortRecords();

    Finish({.mode = VSCHALLENGE});
    EXPECT_TRUE(Opponent().IsGhost);
    EXPECT_EQ(Opponent().side, Player().side);
    // A ghost takes no place: it stays at 0 and the player comes first, though the rival's booked
    // result is the better one.
    EXPECT_EQ(Opponent().finished, 0);
    EXPECT_EQ(Player().finished, 1);
    EXPECT_EQ(own->Result, 2);

    // Thirty bytes are too few to decode. The error is announced before the start that logs it,
    // and the race goes ahead without an opponent.
    rival->ReplayData.resize(30);
    ExpectError("The event's ghost cannot be raced");
    Start({.mode = VSCHALLENGE});
    EXPECT_FALSE(Race().opponentCar);
}

TEST_P(SeededRaceModes, TheDailyStarsAndTheRankingWeekBookTheRun) {
    player->DailyStars = {std::make_shared<DailyStarsBaseData>()};
    player->DailyStars[0]->ID = 1799900000;
    Finish({.mode = DAILYCHALLENGE});
    EXPECT_EQ(player->DailyStars[0]->ToData()->MyRecord()->Result, Player().RaceTime());

    player->VeloRanks = {std::make_shared<VeloRankStateBase>()};
    player->VeloRanks[0]->ID = "week";
    Finish({.mode = VELORANK});
    EXPECT_EQ(player->VeloRanks[0]->ToData()->GetMyDay(0)->ResultTime, Player().RaceTime());
}

TEST_F(RaceModesTest, TheFinishCompletesThoughThePlayersRecordHasGone) {
    const auto room = JoinRoom();
    Start({.mode = VSCHALLENGE});
    // Emptied between start and finish, so the booking finds no record; it must neither fail nor
    // add a new one.
    room->Records.clear();
    Drive();
    AwaitBooking();
    EXPECT_TRUE(room->Records.empty());
}

TEST_P(SeededRaceModes, ASoloStageEarnsAStarForEachGoalMet) {
    // The run beats 300 and 200 seconds but not 1, which makes two stars.
    const auto timed = SoloStageOf(SoloLevelType::TIME, {300, 200, 1});
    Finish({.mode = SOLOTIME, .context = timed});
    EXPECT_EQ(timed->Stars, 2);

    // Any score meets 0 and none reaches 1e9, so exactly one star is due whatever the road brings.
    const auto style = SoloStageOf(SoloLevelType::STYLE, {0, 1e9f});
    Finish({.mode = SOLOSTYLE, .context = style});
    EXPECT_EQ(style->Stars, 1);

    const auto bowling = SoloStageOf(SoloLevelType::BOWLING, {1, 1e9f});
    Finish({.mode = SOLOBOWLING, .context = bowling});
    EXPECT_EQ(bowling->Stars, 1);
    EXPECT_TRUE(Scene::FindAll<TrafficCar>().empty());
}

TEST_P(SeededRaceModes, ADeadlineStageKeepsItsMostTokens) {
    const auto stage = std::make_shared<BEStageData>();
    stage->ReferenceStage = std::make_shared<BEStage>();
    // An index of 99 is expected to end at the last track, as the check after the start shows.
    stage->ReferenceStage->WayPointSetIdx = 99;
    stage->ReferenceStage->MaxCount = 50;
    stage->ReferenceStage->TimeLimit = 20;

    Start({.mode = DEADLINE, .zone = MetaGame::Zone::ZoneDeadline, .context = stage});
    EXPECT_EQ(Race().CurrentTrack, Race().Tracks.back());
    // Added by hand so that the run has three tokens even if the drive picks up none. More may be
    // met on the road, hence the lower bound below.
    Player().CollectedEventTokens += 3;
    Drive();
    AwaitBooking();
    EXPECT_GE(stage->Collected, 3);
}

TEST_F(RaceModesTest, AReplayPutsTheBackedDriverInThePlayersCarAndEndsAsTheServerSaid) {
    const auto stake = RecordStake();
    stake->Result = StakeResult::RIGHTWIN;
    // The record is tied to the stake by its ID, and its Right status puts the right driver in the
    // player's car.
    player->EventStakes = {
        std::make_shared<StakeRecord>(StakeRecord{.ID = "stake", .Status = EStakeBettingStatus::Right})};

    Start({.mode = RACEREPLAY, .context = stake});
    EXPECT_EQ(Player().playerID, "right");
    RunUntil("the end", [] { return Player().FinishCompleted && Opponent().FinishCompleted; }, 200);
    // The right run lasts a second longer, so its car comes in second. The stake's RIGHTWIN still
    // decides the winner, and index 0 is the player's car.
    EXPECT_EQ(Player().finished, 2);
    EXPECT_EQ(Race().Props->TrackEndTrigger->winnerIdx, 0);
}

TEST_F(RaceModesTest, TheResultOfAWatchedStakeGoesBackToWatchItAgain) {
    const auto stake = RecordStake();
    Start({.mode = RACEREPLAY, .context = stake});
    // This reference turns null once the watched race is destroyed, which tells the reloaded race
    // from the old one below.
    const Ref<ZoneRace> watched = Race();
    RunUntil("the result", [] { return Singleton<CoreResultUI>::Instance()->GetNode().IsActive(); }, 200);

    const Ref<Node> back = Singleton<CoreResultUI>::Instance()->GetNode().Find("Back/Button");
    RunFrames();
    const Aim aim = Aim::ToTap(*back);
    ASSERT_TRUE(aim) << aim.obstacle;
    Hand([this] { RunFrames(); }).Tap(aim.point);
    RunUntil("the same race again", [&] { return !watched && Singleton<ZoneRace>::Instance(); });
    EXPECT_EQ(LoadingUI::Mode, RACEREPLAY);
    EXPECT_EQ(LoadingUI::Context.type(), typeid(std::shared_ptr<StakeData>));
}

TEST_F(RaceModesTest, AReplayThatCannotBeReadLeadsBackToTheLobby) {
    ExpectError("cannot be shown");
    LoadingUI::Mode = RACEREPLAY;
    // An empty stake holds no recording to decode.
    LoadingUI::Context = std::make_shared<StakeData>();
    LoadingUI::LoadLevel("Scenes/Zone1", MetaGame::Zone::Zone1);
    RunUntil("the lobby", [] { return Scene::Name() == LoadingUI::kLobbyScene; });
}

}  // namespace
}  // namespace vt
