/*
 * Checks how a run is packed into bytes and how stored runs are chosen, labelled and cleaned away.
 * The record tests work on plain values; the others save sample runs into the game's data files
 * and load them back. When picking, a low target asks for a quick run and a high one for a slow
 * run, so -5 and 5 reach for the two ends. Files and clock carry on through a test, so later
 * checks build on earlier steps.
 */
#include <gmock/gmock.h>

#include "framework/localization/Localization.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/settings/UserAdditionalData.h"
#include "livery/LiverySetup.h"
#include "platform/storage/Files.h"
#include "race/record/CarRecord.h"
#include "race/record/RecentResultData.h"
#include "tests/support/GameTest.h"
#include "tests/support/SampleRun.h"

namespace vt {
namespace {

using testing::ElementsAre;
using enum MetaGame::League;

// clang-format off
const Bytes kShortRun{
    0, 0, 0x80, 0x3f,  0, 0, 0xfe, 0x42,  2, 0, 0, 0,  2, 0, 0, 0,  // 1 second, a scale of 127, two samples of each
    0, 0, 0x80, 0x3f,  0, 0, 0, 0,  0, 0, 0, 0x40,                  // from (1, 0, 2)
    255, 130, 128,                                                  // halves round to the even step
    128, 128, 132,  1, 128, 128,
    1, 0,  0, 0x3e, 0xfd};                                          // condition 3 went off at 1.5 seconds
// clang-format on
constexpr size_t kShortRunWithoutEvents = 37;

TEST(CarRecord, IsWrittenAndReadByteForByte) {
    // The largest change along any axis, 127, sets the scale, so one step is 1, and bytes are
    // offset by 128. From (1, 0, 2) to (128, 2.5, 1.5) the changes 127, 2.5 and -0.5 become 255,
    // 130 and 128, read back as (128, 2, 2). The first nose is stored against the first position:
    // 4 ahead gives 132.
    const CarRecord record({{1, 0, 2}, {128, 2.5f, 1.5f}}, {{1, 0, 6}, {-126, 0, 6}}, {{1.5f, 3, false}}, 1);
    EXPECT_EQ(record.Encode(), kShortRun);

    const CarRecord read(kShortRun);
    EXPECT_THAT(read.pos, ElementsAre(Vec3(1, 0, 2), Vec3(128, 2, 2)));
    EXPECT_THAT(read.nosePos, ElementsAre(Vec3(1, 0, 6), Vec3(-126, 0, 6)));
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(std::tuple(read.events[0].T(), read.events[0].E(), read.events[0].Enabled()), std::tuple(1.5f, 3, false));
}

TEST(CarRecord, ACarThatNeverMovesStaysWhereItIs) {
    // The largest change is 0 here, which must not lead to a division by zero.
    const std::vector<Vec3> still(3, Vec3(4, 5, 6));
    EXPECT_EQ(CarRecord(CarRecord(still, still, {}, 1).Encode()).nosePos, still);
}

TEST(CarRecord, MayEndOnlyBeforeItsEventsAndNeverTrustsItsCounts) {
    // Only a cut at 37 bytes is accepted: 16 of header, 12 for the first position, 3 for the step
    // to the second and 6 for two noses. The event block may be absent as a whole, not in part.
    for (size_t size = 0; size < kShortRun.size(); ++size) {
        const ByteView cut = ByteView(kShortRun).first(size);
        if (size == kShortRunWithoutEvents) {
            EXPECT_TRUE(CarRecord(cut).events.empty());
        } else {
            EXPECT_THROW(CarRecord{cut}, MalformedDataError) << size;
        }
    }

    for (const uint8_t topByte : {0x7f, 0xff}) {
        Bytes lying = kShortRun;
        // These are the top bytes of the two little-endian sample counts, which become huge with
        // 0x7f and, read as signed numbers, negative with 0xff.
        lying[11] = lying[15] = topByte;
        EXPECT_THROW(CarRecord{lying}, MalformedDataError);
    }
}

TEST(CarRecord, HeadingsWrapIntoOneByte) {
    // A turn is 256 steps: 359.9 rounds up to 256 and wraps to 0, -90 is -64 and wraps to 192, 450
    // is 320 and wraps to 64.
    const Bytes controls = CarRecord::EncodeControls(std::vector{359.9f, -90.0f, 450.0f});
    EXPECT_THAT(controls, ElementsAre(0, 192, 64));
    EXPECT_THAT(CarRecord::DecodeControls(controls), ElementsAre(0, 270, 90));
}

class StoredRuns : public GameTest {
protected:
    static std::shared_ptr<CarRecordSave> Pick(float target, bool underpowered = false, Vec3 start = {}) {
        return CarRecordSave::LoadLocal(League1, 0, target, start, underpowered);
    }
};

TEST_F(StoredRuns, TheOpponentComesFromAWindowAroundTheTarget) {
    Game::leagueProgress->TargetOpponentWidth = {.keys = {{.value = 0.2f}}};
    for (int slot = 0; slot < 10; ++slot) {
        SampleRun("rival", slot, 59.0f - slot).Save();
    }

    std::set<float> times;
    // From quickest to slowest the runs take 50 to 59. A target of 0.5 with a width of 0.2 covers
    // 54 to 56, and forty draws make it very unlikely that one of them is missed.
    for (int draw = 0; draw < 40; ++draw) {
        times.insert(Pick(0.5f)->time);
    }
    EXPECT_THAT(times, ElementsAre(54, 55, 56));
    EXPECT_EQ(Pick(0.5f, true)->time, 50);
    EXPECT_EQ(Pick(5)->time, 59);
}

TEST_F(StoredRuns, ThePlayersOwnRunIsRelabelledAndItsSlotOfferedAgain) {
    player->CloudKitID = "me";
    SampleRun("rival", 3, 40).Save();
    SampleRun("me", 7, 50).Save();

    const auto run = Pick(5);
    // The slowest run is the player's own, so it is shown under another name. The best time counts
    // both runs, and slot 7 comes back as the preferred one.
    EXPECT_EQ(run->playerName, Game::localization->Get(Localization::EKey::IDENTICALPLAYERNAME));
    EXPECT_EQ(std::tuple(run->uploadInfo.bestTime, run->uploadInfo.fullSlots, run->uploadInfo.preferredUploadSlot),
              std::tuple(40.0f, 2, 7));
}

TEST_F(StoredRuns, RunsThatCannotBeRacedAreNeverPicked) {
    // The last flaw overwrites the scale with a value that is not a number.
    const std::vector<void (*)(CarRecordSave&)> flaws{
        [](CarRecordSave& run) { run.version = "1.01"; },
        [](CarRecordSave& run) { run.car = MetaGame::ECard::COMINGSOON; },
        [](CarRecordSave& run) { run.data.resize(100); },
        [](CarRecordSave& run) { run.data = SampleRun("", 0, 30, 1).data; },
        [](CarRecordSave& run) { run.data = SampleRun("", 0, 0).data; },
        [](CarRecordSave& run) { std::fill_n(run.data.begin() + 4, 4, 0xff); },
    };
    // The flawed runs are quicker than the sound one at 60, so a pick at the quick end would meet
    // them first if they were not dropped.
    for (int slot = 0; const auto flaw : flaws) {
        CarRecordSave run = SampleRun("flawed", slot++, 30);
        flaw(run);
        run.Save();
    }
    Files::Data().Write("replay_0_0_10.vavuvadi", AsBytes("{broken"));
    CarRecordSave plain = SampleRun("sound", 11, 60);
    Files::Data().Write("replay_0_0_11.vavuvadi", AsBytes(plain.ToStringChallenge()));

    ExpectError("Cannot read replay_0_0_10");
    ExpectError("Dropped the run");
    EXPECT_EQ(Pick(-5)->playerName, "sound");

    ExpectError("Replay starting point verification failed!");
    // The sound run is now refused for its starting point alone, and with no candidate left the
    // result is null.
    EXPECT_EQ(Pick(5, false, {0, 0, 51}), nullptr);
}

TEST_F(StoredRuns, OnlyAPaintedCarComesBackWithALivery) {
    CarRecordSave painted = SampleRun("painted", 0, 30);
    painted.uad->livery = std::make_shared<LiverySetup>();
    painted.uad->livery->layers.push_back(std::make_shared<LiveryInstance>(LiveryInstance{.ID = 9}));
    painted.Save();
    SampleRun("plain", 1, 40).Save();

    const auto livery = Pick(-5)->uad->livery;
    // The test sets only a layer; the skin name is filled in on the way through saving and
    // loading.
    EXPECT_EQ(std::tuple(livery->skin, livery->layers.at(0)->ID), std::tuple("TRUE86_sk1", 9));
    EXPECT_EQ(Pick(5)->uad->livery, nullptr);
}

TEST_F(StoredRuns, RecentResultsListEachRivalsBest) {
    player->Name = "namesake";
    // The 50 of "al" gives way to 41, and the quickest run drops out because its driver bears the
    // player's name.
    for (int slot = 0; const auto& [driver, time] : {std::pair{"bo", 45}, {"al", 50}, {"al", 41}, {"namesake", 30}}) {
        SampleRun(driver, slot++, time).Save();
    }

    std::vector<std::string> rows;
    for (const auto& row : CarRecordSave::GetRecentResults(League1, 0)) {
        rows.push_back(fmt::format("{} {} {}", row->Id, row->Name, row->Time));
    }
    EXPECT_THAT(rows, ElementsAre("1 al 41", "2 bo 45"));
}

TEST_F(StoredRuns, ARaceLeftForGoodKeepsOnlyItsBestRun) {
    SampleRun("best", 0, 30).Save();
    SampleRun("other", 19, 40).Save();

    Game::leagueProgress->GetSet(League2)->TrophyLoss = -1;
    // A TrophyLoss of -1 in the next league keeps both runs; at 0 the same call removes all but
    // the quickest.
    CarRecordSave::CleanUp(League1, 0);
    EXPECT_EQ(CarRecordSave::GetReplayCount(), 2);

    Game::leagueProgress->GetSet(League2)->TrophyLoss = 0;
    CarRecordSave::CleanUp(League1, 0);
    EXPECT_THAT(Files::Data().List(), testing::Contains("replay_0_0_0.vavuvadi"));
    EXPECT_EQ(CarRecordSave::GetReplayCount(), 1);

    AdvanceClock(90);
    EXPECT_EQ(CarRecordSave::GetLocalAge(League1, 0), 90);
    // A race without a stored run reports the largest age an int32_t can hold.
    EXPECT_EQ(CarRecordSave::GetLocalAge(League1, 1), std::numeric_limits<int32_t>::max());
}

TEST_F(StoredRuns, ChallengeRunsExpireByWholeDays) {
    CarRecordSave run = SampleRun("al", 2, 30);
    for (const char* id : {"Deadline1", "Room", "Map7"}) {
        run.SaveLocalChallenge(id);
    }
    CarRecordSave::CleanUpMapChallenge("Map7");
    EXPECT_EQ(CarRecordSave::LoadLocalChallenge("Map7", 1, 2), nullptr);

    // The days add up to 2.9, 3.1 and 31.1. The deadline run goes between the first two, the
    // room's run between the last two.
    for (const auto [days, deadlineKept, roomKept] : {std::tuple{2.9, 1u, true}, {0.2, 0u, true}, {28.0, 0u, false}}) {
        AdvanceClock(TimeSpan::FromDays(days));
        CarRecordSave::CleanUpDeadline();
        CarRecordSave::CleanUpOld();

        const auto room = CarRecordSave::LoadLocalChallenge("Room", 1, 2);
        EXPECT_EQ(room && room->data == run.data, roomKept);
        EXPECT_EQ(CarRecordSave::LoadLocalDeadlineChallenge("Deadline").size(), deadlineKept);
    }
}

}  // namespace
}  // namespace vt
