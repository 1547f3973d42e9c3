/*
 * Hand-built binary replies with senseless values go through GameMessage's readers, and the
 * results are then ranked, saved and reloaded. Odd values may be kept but must not lead a ranking,
 * a cut-off record rejects its whole reply, and ids from the server must end up as plain file
 * names. The last test needs no reply: it checks the zone index derived from a room id's hash.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "events/CarDataRecord.h"
#include "events/SpeedHunterData.h"
#include "events/TimeTrialRecord.h"
#include "events/VeloRankStandings.h"
#include "events/VeloRankState.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "localserver/game/Wire.h"
#include "online/messages/GameMessage.h"
#include "platform/storage/Files.h"
#include "race/record/CarRecordSave.h"
#include "tests/support/GameTest.h"

// Replies that a broken or malicious server could send, read by the game's own readers and kept by its own rules.

namespace vt {
namespace {

using testing::Each;
using testing::StartsWith;

// NaN compares false with every number, so sorting on raw times that include it would have no
// consistent order.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Still finite, as a float reaches about 3.4e38, so a test for infinity or NaN alone would let it
// pass.
constexpr float kHuge = 3e38f;

class HostileReplies : public GameTest {
protected:
    HostileReplies() { player->CloudKitID = "me"; }

    // The game's own writer makes the block, so it is well formed and only its values are odd.
    // Without a car, Car stays empty.
    static Bytes RoomRecord(const std::string& id, float result, bool withCar) {
        SpeedHunterRecord record;
        record.UserID = id;
        record.Result = result;
        record.ReplayData = {1, 2, 3};
        if (withCar) {
            record.Car = {std::make_shared<CarDataRecord>()};
        }
        return GameMessage::ToBytes(record);
    }

    /// A room reply whose members are `others`, none of them the player.
    static Bytes Room(const std::string& id, const std::string& end,
                      std::vector<std::pair<std::string, Bytes>> others) {
        Reply reply;
        // The count precedes the members and must match the pairs written by the loop.
        reply.Byte(40).Byte(0).Byte(0).Text("1").Text(id).Text(end).Byte(0).Byte(std::ssize(others));
        for (const auto& [member, record] : others) {
            reply.Text(member).Block(record);
        }
        return reply.Done();
    }

    /// Every file of the data folder, which must all stand directly in it.
    static void ExpectOnlyPlainNames() {
        for (const std::string& name : Files::Data().List()) {
            EXPECT_EQ(name.find('/'), std::string::npos) << name;
        }
    }
};

}  // namespace

TEST_F(HostileReplies, ARoomWithoutThePlayerAndWithSenselessTimesStaysInTheFolderAndRanksSafely) {
    const Bytes reply = Room("../../escape", "99999999999999999999999",
                             {{"nan", RoomRecord("nan", kNaN, true)},
                              {"huge", RoomRecord("huge", kHuge, true)},
                              {"carless", RoomRecord("carless", 10, false)},
                              {"fast", RoomRecord("fast", 20, true)}});
    const std::shared_ptr<SpeedHunterData> room = GameMessage::SpeedHunter(reply);
    // None of the four members is the player, so MyRecord depends on this call. It precedes Save
    // so that the added record is part of what is stored.
    room->AddDefaultRecord();
    room->SortRecords();
    room->Save();

    ASSERT_TRUE(room->MyRecord()) << "the player's empty record is added";
    EXPECT_EQ(room->Records.front()->UserID, "carless") << "the only sensible times lead";
    EXPECT_EQ(room->Records[1]->UserID, "fast");
    // "carless" leads with 10 but has no car, so the choice must pass over it.
    const auto ghost = room->GetRelevantReplay();
    ASSERT_TRUE(ghost) << "the nearest run ahead that has a car";
    EXPECT_NE(ghost->userID, "carless");

    ExpectOnlyPlainNames();
    EXPECT_THAT(Files::Data().List(), testing::Contains(StartsWith("speedhunter_..%2F..%2Fescape")));
    // Load gets the raw id, so it must escape it just as Save did to find the file.
    EXPECT_EQ(SpeedHunterData::Load("../../escape")->Records.size(), room->Records.size());
}

TEST_F(HostileReplies, ARoomWhoseRecordIsCutOffIsRefusedWhole) {
    // The first member is whole and the second has an empty block: one bad record must discard the
    // good one too.
    const Bytes reply = Room("cut", "0", {{"fast", RoomRecord("fast", 20, true)}, {"empty", {}}});
    EXPECT_THROW(GameMessage::SpeedHunter(reply), std::runtime_error);
    EXPECT_FALSE(Files::Data().Exists("speedhunter_cut.data"));
}

TEST_F(HostileReplies, AWeekWithStrangeIdsAndTimesIsKeptAndScoredWithoutHarm) {
    Reply reply;
    reply.Byte(45).Byte(0).Byte(0).Text("1").Text("..\\..\\%00week").Text("-5").Byte(250).Int(-1).Byte(1);
    reply.Byte(3);
    for (const char* member : {"me", "", "x"}) {
        reply.Text(member).WideText("Racer").Text("");
    }
    reply.Byte(2);  // days
    reply.Byte(3).Text("x").Float(kNaN).Float(kHuge).Block({}).Block({});
    reply.Text("me").Float(30).Float(30).Block(Bytes{1}).Block({});
    reply.Text("").Float(-kHuge).Float(0).Block({}).Block({});
    // The second day has no runs at all, a count that the reader must accept.
    reply.Byte(0);

    const std::shared_ptr<VeloRankState> week = GameMessage::VeloRank(reply.Done());
    player->VeloRanks = {week};
    week->Save();
    std::vector<std::shared_ptr<VeloRankRecord>> dummies;
    const VeloRankStandings standings = VeloRankStandings::Of(*week, *player, dummies);

    EXPECT_EQ(standings.Position, 1) << "only the player has a sensible time";
    EXPECT_FALSE(week->GetRelevantReplay(0)) << "no run there has a car";
    // 99 lies far beyond the reply's two days and must give null.
    EXPECT_FALSE(week->GetRelevantReplay(99));
    ExpectOnlyPlainNames();
    // The percent sign is escaped as well, so "%00" becomes "%2500" and cannot be confused with an
    // escape made from another character.
    EXPECT_THAT(Files::Data().List(), testing::Contains(StartsWith("velorank_..%5C..%5C%2500week")));
}

}  // namespace vt

namespace vt {

TEST_F(HostileReplies, ARoomIdWhoseHashIsTheLowestStillLaysAZone) {
    // Found by search: its hash has no positive twin in 32 bits.
    const std::string id = "room-kgggmnha";
    // INT32_MIN is -2147483648 while the largest int32 is 2147483647, so negating it overflows,
    // and a remainder taken from it can be a negative index.
    ASSERT_EQ(LHelp::StringToHash(id), INT32_MIN);
    const auto zone = static_cast<int64_t>(ZoneOfChallenge(id));
    EXPECT_GE(zone, 0);
    EXPECT_LT(zone, std::ssize(Game::zoneArt->Set));
}

}  // namespace vt
