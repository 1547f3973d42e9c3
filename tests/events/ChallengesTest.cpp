/*
 * Covers the daily, room, weekly and solo challenges: ranking, ghost choice, stars, files and the
 * exchange with the server. The offline tests build records by hand and call the data classes
 * directly. The online ones register first, upload a state and run the game until the callback has
 * delivered the answer. Several tests depend on Load adding the player's own record, under the ID
 * "me" that the offline fixture sets.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "events/EventStateFiles.h"
#include "events/SoloChallengeConfig.h"
#include "events/SoloChallengeData.h"
#include "events/SpeedHunterData.h"
#include "events/VeloRankConfig.h"
#include "events/VeloRankState.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/ClaimedTypes.h"
#include "platform/scene/Engine.h"
#include "platform/scene/content/Content.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"
#include "progress/DailyStarsConfig.h"
#include "progress/DailyStarsData.h"
#include "progress/SeasonData.h"
#include "race/record/CarRecordSave.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/TempFolder.h"

namespace vt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Challenges : public GameTest {
protected:
    Challenges() { player->CloudKitID = "me"; }

    // Says how much of a run Add fills in: None leaves the replay empty, WithoutCar gives it bytes
    // but no car, and Playable gives it both.
    enum class Run { None, Playable, WithoutCar };

    template <class Record>
    static Record& Add(std::vector<std::shared_ptr<Record>>& records, const std::string& id, Run run = Run::None) {
        // The reference is to the object the shared pointer owns, so it stays valid when later
        // additions make the vector grow.
        Record& record = *records.emplace_back(std::make_shared<Record>());
        record.UserID = id;
        if (run != Run::None) {
            record.ReplayData = {1, 2, 3};
        }
        if (run == Run::Playable) {
            record.Car = {std::make_shared<CarDataRecord>()};
        }
        return record;
    }

    template <class Record>
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Record>>& records) {
        std::vector<std::string> ids;
        std::ranges::transform(records, std::back_inserter(ids), &Record::UserID);
        return ids;
    }

    static std::string Driver(const std::shared_ptr<CarRecordSave>& ghost) { return ghost ? ghost->userID : "nobody"; }
};

using ChallengesOnline = OnlineTest;

}  // namespace

TEST_F(Challenges, SenselessResultsRankLikeNone) {
    SpeedHunterData room;
    Add(room.Records, "none");
    // NaN compares false with everything, so sorting by the raw value would have no consistent
    // order. Like the negative result below, it has to count as no result.
    Add(room.Records, "nan").Result = NAN;
    // Only 0.00002 above the fast one, so a sort on rounded results could not tell the two apart.
    Add(room.Records, "slow").Result = 0.01236f;
    // As a plain number this would be the lowest and would come first.
    Add(room.Records, "huge").Result = -3e38f;
    Add(room.Records, "fast").Result = 0.01234f;
    room.SortRecords();

    // The three without a usable result keep the order in which they were added.
    EXPECT_THAT(Ids(room.Records), ElementsAre("fast", "slow", "none", "nan", "huge"));
    EXPECT_EQ(room.Records.back()->Place, 5);
    // Even the last record carries the best result of the room as its reference.
    EXPECT_EQ(room.Records.back()->ReferenceResult, 0.01234f);
}

TEST_F(Challenges, TheGhostIsTheNearestPlayableRunAhead) {
    using enum Run;
    struct Case {
        std::array<Run, 5> runs;  // By place. The player is fourth.
        std::string inDailyStars;
        std::string inRoom;
    };
    // In the first case c has no run, so b is nearer than a. In the second c has a replay without
    // a car and b has nothing, which leaves a. In the third nobody ahead has a run: the daily
    // challenge falls back on the player's own, while the room gives none, and neither takes e
    // from behind.
    for (const auto& [runs, inDailyStars, inRoom] : {
             Case{{Playable, Playable, None, Playable, Playable}, "b", "b"},
             Case{{Playable, None, WithoutCar, None, None}, "a", "a"},
             Case{{None, None, None, Playable, Playable}, "me", "nobody"},
             Case{{WithoutCar, None, None, None, None}, "nobody", "nobody"},
         }) {
        DailyStarsData challenge;
        SpeedHunterData room;
        for (int place = 0; const std::string id : {"a", "b", "c", "me", "e"}) {
            Add(challenge.Records, id, runs[place]).Place = place + 1;
            Add(room.Records, id, runs[place]).Place = place + 1;
            ++place;
        }

        EXPECT_EQ(Driver(challenge.GetRelevantReplay()), inDailyStars);
        EXPECT_EQ(Driver(room.GetRelevantReplay()), inRoom);
    }
}

TEST_F(Challenges, StarsAddUpTowardsMilestonesAndNeverFall) {
    DailyStarsData challenge;
    challenge.ID = 1799884799;  // The last second of the tests' day.
    ASSERT_EQ(DailyStarsData::GetZone(0), DailyStarsData::GetZone(challenge.ID));
    const auto goal = Game::settings().DailyStarsConfig->GetGoal(DailyStarsData::GetZone(challenge.ID));

    // A result right on a limit still earns its stars: 3 here and 2 for the next record, while the
    // own record without a result adds nothing.
    Add(challenge.Records, "a").Result = goal->Stars3Limit;
    Add(challenge.Records, "b").Result = goal->Stars2Limit;
    DailyStarsRecord& own = Add(challenge.Records, "me");
    challenge.ComputeStars();
    EXPECT_EQ(challenge.TotalStars, 5);
    EXPECT_FALSE(challenge.HasUnclaimedRewards()) << "before the player has raced";

    // With the three-star record gone and the own result past the two-star limit, a fresh sum
    // would be below 5, yet the total stays.
    own.Result = goal->Stars2Limit + 1;
    challenge.Records.erase(challenge.Records.begin());
    challenge.ComputeStars();
    EXPECT_EQ(challenge.TotalStars, 5);
    // One claimed bit still leaves a reward open. Registering the challenge's ID as text closes it
    // without a change to Claimed.
    challenge.Claimed = 0b01;
    EXPECT_TRUE(challenge.HasUnclaimedRewards());
    player->RegisterClaimedID(ClaimedTypes::DailyStars, "1799884799");
    EXPECT_FALSE(challenge.HasUnclaimedRewards());
}

TEST_F(Challenges, AStateComesBackFromItsFileOrElseFresh) {
    DailyStarsData stored;
    stored.ID = 77;
    Add(stored.Records, "a", Run::Playable).Result = 31;
    // The empty ID and the second "a" are both dropped on loading, and the first "a" keeps its
    // replay and car.
    Add(stored.Records, "");
    Add(stored.Records, "a");
    stored.Save();

    const auto entry = std::make_shared<DailyStarsBaseData>();
    entry->ID = 77;
    // Compares pointers: asking the entry again, or asking the data itself, gives the same object.
    EXPECT_EQ(entry->ToData(), entry->ToData()->ToData());
    EXPECT_THAT(Ids(DailyStarsData::Load(77)->Records), ElementsAre("a")) << "without the duplicates";
    EXPECT_TRUE(entry->ToData()->Records.front()->CanBeGhost());

    // An empty file, JSON cut short, a bare null and bytes that are not UTF-8 must each give a
    // fresh state holding just the player's own record.
    for (const std::string_view damage : {"", "{\"Records\":", "null", "\xff\x01"}) {
        Files::Data().Write("dailystars_77.data", AsBytes(damage));
        EXPECT_THAT(Ids(DailyStarsData::Load(77)->Records), ElementsAre("me")) << damage;
    }
}

// The minute between clean-ups is timed by the game's own clock, so a run of the game that has ended cannot put off
// the next one's.
TEST(EventStateFilesEnd, ALaterRunOfTheGameCleansUpAtOnce) {
    const TempFolder folder;
    const Storage storage(folder.Path(), Content::GeneratedFolder() / "streaming");
    // One object outlives both engines, so a clean-up time remembered from the first is still
    // there when the second starts.
    static constinit EventStateFiles files("kept_");
    {
        Engine engine;
        // Moves the first engine's clock on before the clean-up. The second clock starts over, so
        // that remembered time would lie ahead of it.
        for (int frame = 0; frame < 30; ++frame) {
            engine.RunFrame(1);
        }
        files.CleanUp("a");
    }

    const Engine engine;
    // Written after the first clean-up, so only the second can remove it.
    Files::Data().Write("kept_b.data", AsBytes("{}"));
    files.CleanUp("a");
    EXPECT_THAT(Files::Data().List(), Not(Contains("kept_b.data")));
}

TEST_F(Challenges, AnIdCannotLeadOutOfTheFolderAndOldFilesGoOnceAMinute) {
    // Saving also cleans up, sparing the file just written, which is why the tests below only need
    // to save.
    const auto save = [](const std::string& id) {
        SpeedHunterData room;
        room.ID = id;
        room.Finished = true;
        room.Save();
    };

    save("old");
    // Comes within a minute of the first save, so the old file survives for now. The slash is
    // stored as %2F and the percent sign as %25, which keeps the name inside the folder.
    save("../50%");
    EXPECT_THAT(Files::Data().List(), Contains("speedhunter_old.data"));

    // Only this kind's own files go, and the kept one is known by its whole name.
    Files::Data().Write("velorank_speedhunter_.data", AsBytes("{}"));
    // Ends just like the kept file's name, so a comparison of the endings alone would spare it.
    Files::Data().Write("speedhunter_2..%2F50%25.data", AsBytes("{}"));
    RunSeconds(61);
    save("../50%");
    EXPECT_THAT(Files::Data().List(), Not(Contains("speedhunter_old.data")));
    EXPECT_THAT(Files::Data().List(), Not(Contains("speedhunter_2..%2F50%25.data")));
    EXPECT_THAT(Files::Data().List(), Contains("velorank_speedhunter_.data"));
    EXPECT_THAT(Files::Data().List(), Contains("speedhunter_..%2F50%25.data"));

    const auto room = SpeedHunterData::Load("../50%");
    EXPECT_TRUE(room->Finished);
    EXPECT_TRUE(room->MyRecord()) << "although the file has none";
}

TEST_F(Challenges, AnIdThatIsNoDateEndsTheDailyChallenge) {
    DailyStarsConfig::UpdateData(*player);
    // EndTime reads the ID as a date. For one that is none it reports an error, returns an empty
    // DateTime and also takes the challenge off the player's list, so the entry must not be used
    // afterwards.
    player->DailyStars.front()->ID = INT64_MAX;

    ExpectError("no end that is a date");
    EXPECT_EQ(player->DailyStars.front()->EndTime(), DateTime());
    EXPECT_TRUE(player->DailyStars.empty());
}

TEST_F(Challenges, AWeeksPointsComeFromEachDaysPlacesAndTiesGoByTime) {
    // The loaded week already lists the player, so only the two others are added.
    const auto week = VeloRankState::Load("w1");
    week->Players.push_back(std::make_shared<VeloRankRecord>(VeloRankRecord{.UserID = "a", .Name = "Ann"}));
    week->Players.push_back(std::make_shared<VeloRankRecord>(VeloRankRecord{.UserID = "idle"}));

    Add(week->GetDay(0)->Records, "idle");
    // On day 0 "a" wins with 40 against 41, and on day 1 the player wins with 30 against 30.5.
    // Both score 30 + 25 = 55, and "a" goes first because its times add up to 70.5 against 71.
    week->GetMyDay(0)->ResultTime = 41;
    Add(week->GetDay(0)->Records, "a", Run::Playable).ResultTime = 40;
    week->GetMyDay(1)->ResultTime = 30;
    Add(week->GetDay(1)->Records, "a").ResultTime = 30.5f;

    for (const auto& member : week->Players) {
        // The score is worked out from the days of the week, so each member needs its State before
        // ComputeScore, and all scores must be ready before the sort.
        member->State = week;
        member->ComputeScore();
    }
    std::ranges::sort(week->Players, VeloRankRecord::Sorter);

    EXPECT_THAT(Ids(week->Players), ElementsAre("a", "me", "idle"));
    EXPECT_EQ(week->Players[1]->Score, 25 + 30);
    EXPECT_EQ(week->Players[2]->Score, 0);
    // Three records were entered, and GetRecords fills the day up to twenty.
    EXPECT_EQ(week->GetDays()[0]->GetRecords().size(), 20U);
    // The ghost's name comes from the week's player list, since the day's record has only the ID.
    // On day 1 the player leads, so there is no ghost.
    EXPECT_EQ(week->GetRelevantReplay(0)->playerName, "Ann");
    EXPECT_FALSE(week->GetRelevantReplay(1));

    // Days count from 0 and the week ends as the 18th begins, so day 0 opens on the 11th and day 4
    // on the 15th.
    week->EndTime = DateTime::FromParts({2027, 1, 18}).ToBinary();
    EXPECT_EQ(week->GetDayIdxUnlockTime(4), DateTime::FromParts({2027, 1, 15}));
}

TEST_F(Challenges, AWeekStartsOnlyInASeasonThatHasRaces) {
    player->ActiveSeason->ID = 0;
    EXPECT_FALSE(Game::settings().VeloRankConfig->CanStartNewWeek());
    player->ActiveSeason->ID = 2702;
    EXPECT_TRUE(Game::settings().VeloRankConfig->CanStartNewWeek());
}

TEST_F(Challenges, SoloProgressGrowsWithTheLadderAndGoesWithItsVersion) {
    SoloChallengeConfig& ladder = *Game::settings().SoloChallengeConfig;
    // True means that progress was started afresh, false that the existing progress was kept.
    EXPECT_TRUE(ladder.UpdateSolo(*player));
    player->Solos.front()->Stages[1]->Stars = 2;

    // The new stage gets its own progress entry at the end, and the stars already earned stay.
    ladder.Stages.push_back(std::make_shared<SoloStage>());
    EXPECT_FALSE(ladder.UpdateSolo(*player));
    EXPECT_EQ(player->Solos.front()->Stages.back()->ReferenceStage, ladder.Stages.back());
    EXPECT_EQ(player->Solos.front()->Stages[1]->Stars, 2);

    ladder.Stages[1]->Levels[0]->ReferenceStage = player->Solos.front()->Stages[1];
    EXPECT_EQ(ladder.Stages[1]->Levels[0]->GetDescription(), "Style 60");

    ++ladder.Version;
    EXPECT_TRUE(ladder.UpdateSolo(*player));
    EXPECT_EQ(player->Solos.front()->Stages[1]->Stars, 0);
}

TEST_F(ChallengesOnline, EachKindIsJoinedAndTheAnswerForTheOwnEntryIsSaved) {
    ASSERT_TRUE(Register());

    int64_t challengeId = 0;
    std::shared_ptr<SpeedHunterData> room;
    std::shared_ptr<VeloRankState> week;
    // No ID is given for any of the three, so the server picks what to join. The callbacks run
    // later and write to the locals above, which must outlive the wait.
    DailyStarsData::Load(0)->Upload({}, [&](const DailyStarsRecord&, int64_t id) { challengeId = id; });
    SpeedHunterData::Load("")->Upload({}, [&](auto answer) { room = answer; });
    VeloRankState::Load("")->Upload(VeloRankState::kNoDay, {}, [&](auto answer) { week = answer; });
    ASSERT_TRUE(RunUntil([&] { return challengeId != 0 && room && week; }));
    EXPECT_TRUE(room->MyRecord());
    EXPECT_FALSE(week->UpdatedAfterTimeup);
    EXPECT_FALSE(Files::Data().Exists(VeloRankState::GetFilename(week->ID)));

    // The joined week had no file while it was outside this list. Once it is in, the answer to the
    // next upload is saved.
    player->VeloRanks = {week};
    week->GetMyDay(2)->ResultTime = 33;
    bool isAnswered = false;
    week->Upload(2, {}, [&](auto) { isAnswered = true; });
    ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
    EXPECT_EQ(VeloRankState::Load(week->ID)->GetMyDay(2)->ResultTime, 33);
}

}  // namespace vt

namespace vt {

TEST_F(ChallengesOnline, ARoomKeepsItsMembersRecordsAndAnUnknownRoomIsAnError) {
    ASSERT_TRUE(Register());
    // Waits for the answer and returns null if none comes. It uses EXPECT because ASSERT cannot be
    // used in a function that returns a value, so the caller has to check the pointer.
    const auto upload = [&](const std::shared_ptr<SpeedHunterData>& room) {
        std::shared_ptr<SpeedHunterData> answer;
        room->Upload({}, [&](auto reply) { answer = reply; });
        EXPECT_TRUE(RunUntil([&] { return answer != nullptr; }));
        return answer;
    };

    const auto joined = upload(SpeedHunterData::Load(""));
    ASSERT_TRUE(joined);
    ASSERT_FALSE(joined->ID.empty());
    EXPECT_FALSE(joined->Finished);
    EXPECT_GT(DateTime::FromBinary(joined->EndTime), GamePlayer::Now());

    // Changes the record inside the answer itself, so the next upload carries the room's ID along
    // with the result.
    joined->MyRecord()->Result = 31.5f;
    const auto raced = upload(joined);
    EXPECT_EQ(raced->ID, joined->ID) << "the same room";
    EXPECT_EQ(raced->Records.size(), 4U) << "three of the computer's players";
    EXPECT_EQ(raced->MyRecord()->Result, 31.5f);

    // Loading an ID with no file still gives a room to upload. The refusal then arrives as an
    // ordinary answer whose ID is "error", not as a null.
    const auto unknown = SpeedHunterData::Load("no such room");
    EXPECT_EQ(upload(unknown)->ID, "error");
}

}  // namespace vt
