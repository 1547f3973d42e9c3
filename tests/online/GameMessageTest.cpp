/*
 * Checks the binary form of game messages in both directions. Requests are built through
 * GameMessage and compared byte for byte, while replies are put together field by field with Reply
 * and read by the matching parser. The fixture pins down what flows into the bytes: the player's
 * ID, the access token and the message's weak ID. Later tests cut replies short, garble them, and
 * unpack several messages from one HTTP body.
 */
#include <gmock/gmock.h>

#include "events/SpeedHunterData.h"
#include "events/StakeData.h"
#include "events/VeloRankState.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/localdata/LowImportantData.h"
#include "livery/LiverySetup.h"
#include "localserver/game/Wire.h"
#include "online/SupportTicket.h"
#include "online/messages/BinaryStreamExtensions.h"
#include "online/messages/GameMessage.h"
#include "online/network/MVNetwork.h"
#include "platform/core/random/RandomGenerator.h"
#include "progress/DailyStarsData.h"
#include "social/InboxMessage.h"
#include "tests/support/GameTest.h"
#include "tests/support/SampleRun.h"

namespace vt {
namespace {

using testing::ElementsAre;
using Type = GameMessage::Type;

class Messages : public GameTest {
protected:
    Messages() {
        // The ID and the two token bytes go into the expected requests and into the checksum, so a
        // change here changes those numbers.
        player->CloudKitID = "id";
        player->AccessToken = "\x01\x02";
        // While the token is unconfirmed, NeedToSend holds back a message with a checksum.
        player->AccessTokenConfirmed = true;
    }

    // Create numbers messages with a running counter. The ID is overwritten before a builder is
    // called on the message, so that the second byte is 7 whatever was created earlier.
    static GameMessage::Ptr New() {
        const GameMessage::Ptr message = GameMessage::Create(Type::Ok);
        message->MessageWeakId = 7;
        return message;
    }

    static Reply Header(int type) { return Reply().Byte(type).Byte(7); }

    // One stake with both cars and one ranking row. The two sides differ in every number (5 and 6,
    // 11 and 12, 2 and 3, 4 and 5), so a parser that swaps them is caught.
    static Bytes Stakes() {
        Reply reply = Header(52).Byte(0).Byte(1);
        // The end time travels as text in Unix seconds. Leagues count from zero, so 19 is read as
        // League20; then come race 3, the bets of 100 and 250, and the flipped mark.
        reply.Text("s1").Byte(2).Text("1800000000").Byte(1).Byte(19).Short(3).Int(100).Int(250).Byte(1);
        reply.Text("l").WideText("Left").Text("pl").Short(5).Byte(11).Byte(2).Byte(4).Text(R"({"skin":"a"})").Block({});
        reply.Text("r").WideText("右").Text("pr").Short(6).Byte(12).Byte(3).Byte(5).Text("{}").Block(Bytes{9});
        return reply.Block(Bytes{1, 2}).Byte(1).Text("u").WideText("Top").Text("pt").Int(900).Short(1).Done();
    }

    // Returned without Done, so that a test can either end the reply here or add the optional
    // fields behind it.
    static Reply Ticket() {
        Reply reply = Header(37).Text("t1").Byte(-1).WideText("Hi").Text("gold").Int(50).Int(700).Text("WSDXABEHJRHA");
        return reply.Byte(0).Byte(1).Byte(1).Byte(0).Byte(1);
    }
};

TEST(WeakIds, StartAtOneAndWrap) {
    // Message 255 has the ID 255, message 256 has 0 and message 257 has 1 again. The counter must
    // be at its starting value when the loop begins.
    for (int made = 1; made <= 257; ++made) {
        ASSERT_EQ(GameMessage::Create(Type::Ok)->MessageWeakId, made % 256);
    }
}

TEST(MessageFields, PlainStringsCountUnitsAndUnicodeOnesBytes) {
    MessageWriter writer;
    writer.WriteShortString("é😀");
    writer.WriteShortStringUnicode("é");
    writer.WriteLongString("a");
    const Bytes bytes = writer.Take();
    // The first count is 3 because é is one UTF-16 unit and the emoji is two, although six bytes
    // of UTF-8 follow. The second text is written as UTF-16 and its count of 2 is in bytes. The
    // long string has a count four bytes wide.
    EXPECT_THAT(bytes, ElementsAre(3, 0, 0xc3, 0xa9, 0xf0, 0x9f, 0x98, 0x80, 2, 0, 0xe9, 0, 1, 0, 0, 0, 'a'));

    // These bytes begin with a field and not with a type and weak ID, so the reader is told that
    // there is no header.
    MessageReader reader(bytes, MessageReader::kNoHeader);
    EXPECT_EQ(reader.ReadShortString(), "é😀");
    EXPECT_EQ(reader.ReadShortStringUnicode(), "é");
    EXPECT_EQ(reader.ReadLongString(), "a");
}

TEST_F(Messages, RequestsHaveTheirFieldsInWireOrder) {
    const Bytes chunk{0xa, 0xb, 0xc};
    // Each request starts with its type and the weak ID 7. Numbers have their low byte first: the
    // friend's ID 258 is 1 * 256 + 2 and becomes 2, 1, and race 300 becomes 44, 1. In the same way
    // the checksum 466 is 0x1d2 and ends the last case as 0xd2, 1, 0, 0.
    const std::pair<GameMessage::Ptr, Bytes> cases[] = {
        {New()->Discovery(), {1, 7}},
        {New()->SplitMessage(7, 2, 5, chunk), {16, 7, 2, 0, 5, 0, 7, 0, 0, 0, 3, 0, 0xa, 0xb, 0xc}},
        {New()->GetFriends({258}), {20, 7, 2, 2, 0, 'i', 'd', 1, 0, 2, 1}},
        {New()->GetLeaderboardNew({}), {43, 7, 0, 0, 2, 4, 0, '1', '.', '0', '2'}},
        {New()->GetLeaderboardSpecial("l", "", {1}), {27, 7, 1, 0, 1, 0, 2, 1, 0, 'l', 0, 0, 2, 0, 'i', 'd'}},
        {New()->GetLeagueRaces(MetaGame::League::League3, 300, true),
         {15, 7, 0, 2, 44, 1, 1, 4, 0, '1', '.', '0', '2'}},
        // With the key 1, 2: 40 + 5 + 3 + 0 + 1 + 107 + 101 + 6 + 1 + 51 + 47 + 50 + 51 + 2 + 1 = 466.
        {New()->DailyStars({}), {41, 7, 2, 2, 0, 'i', 'd', 4, 0, '1', '.', '0', '2', 0, 0, 0xd2, 1, 0, 0}},
    };
    for (const auto& [message, expected] : cases) {
        EXPECT_EQ(message->Data, expected);
    }
}

TEST_F(Messages, AChecksumWrittenWithoutATokenIsMadeGoodOnceThereIsOne) {
    const Bytes expected = New()->DailyStars({})->Data;
    player->AccessTokenConfirmed = false;
    // Takes the token away and keeps it, so that the message below is written by a player who has
    // none yet.
    const std::string token = std::exchange(player->AccessToken, "");

    const GameMessage::Ptr message = New()->DailyStars({});
    // The checksum is the last four bytes and stays zero when there is no token to compute it
    // from.
    EXPECT_THAT(ToBytes(ByteView(message->Data).last(4)), ElementsAre(0, 0, 0, 0));
    player->AccessToken = token;
    // A token alone is not enough; it must be confirmed before the message may go out.
    EXPECT_FALSE(message->NeedToSend());

    player->AccessTokenConfirmed = true;
    EXPECT_TRUE(message->NeedToSend());
    // NeedToSend is more than a question: nothing else was called on the message, so it is this
    // call that fills in the checksum. Data has to be looked at afterwards.
    EXPECT_EQ(message->Data, expected);
}

TEST_F(Messages, LongTextsAreCutButAMessageThatCannotBeWrittenIsNotQueued) {
    // Chat is written with two bytes per character, so 200 characters would take 400 bytes; they
    // are cut to 256 bytes, which is 128 characters.
    EXPECT_EQ(New()->SendChatMessage(std::string(200, 'x'), "", "")->Data.size(), 14u + 256);

    ExpectError("Too long string to write");
    // 65,535 is the largest count that two bytes can hold, so one character of the 65,536 is lost
    // and the error says so.
    EXPECT_EQ(New()->SupportTicket(std::string(65'536, 'x'))->Data.size(), 5u + 65'535);

    CarRecordSave huge = SampleRun("al", 0, 30);
    // A recording of this length does not fit a two-byte count, and unlike a text it cannot be cut
    // without ruining it. The message is therefore left out of the queue, also when just the
    // second run of a pair is too long.
    huge.data.resize(65'536);
    MVNetwork::Send(New()->LeagueRace(huge, true));
    MVNetwork::Send(New()->RacePair(SampleRun("bo", 0, 30), huge, {}));
    MVNetwork::Send(New()->SpeedHunter(SpeedHunterData()));
    EXPECT_EQ(Singleton<MVNetwork>::Instance()->MessageListReport(), "");
}

TEST_F(Messages, AHiddenPlayersRunComesWithoutItsLivery) {
    CarRecordSave run = SampleRun("troll", 0, 30);
    run.uad->livery = std::make_shared<LiverySetup>(LiverySetup{.skin = "TRUE86_sk1"});
    run.uad->livery->layers.push_back(std::make_shared<LiveryInstance>(LiveryInstance{.ID = 1}));
    const Bytes data = New()->LeagueRace(run, true)->Data;

    CarRecordSave shown;
    GameMessage::LeagueRace(data, shown, true);
    // The control case: the bytes do contain a livery, so its absence below comes from the reader
    // and not from the writer.
    EXPECT_NE(shown.livery, nullptr);

    Game::lowImportantData->HiddenUserIDs = {"troll"};
    // Hiding a player's livery has to work without a current player as well.
    Game::gamePlayer = nullptr;
    CarRecordSave hidden;
    GameMessage::LeagueRace(data, hidden, true);
    EXPECT_EQ(hidden.uad->livery, nullptr);
    // Just the livery is dropped; the additional data and the recording itself still arrive.
    EXPECT_EQ(hidden.data, run.data);
}

TEST_F(Messages, StakesAreReadWithBothCarsAndTheRanking) {
    const auto set = GameMessage::GetSpeedStakes(Stakes());
    const StakeData& stake = *set->Set.at(0);

    // The seconds on the wire are UTC, while the stake keeps local time in DateTime's binary form.
    EXPECT_EQ(DateTime::FromBinary(stake.EndTime), DateTime::FromUnixSeconds(1'800'000'000).ToLocal());
    EXPECT_EQ(std::tuple(stake.Result, stake.League, stake.Race, stake.RightBets, stake.Flipped, stake.RightName),
              std::tuple(StakeResult::LEFTWIN, MetaGame::League::League20, 3, 250, true, "右"));
    const CarDataRecord& car = *stake.LeftCar.at(0);
    EXPECT_EQ(std::tuple(car.level, car.rank, car.upgrade, car.skin), std::tuple(11, MetaGame::Rank::Tier3, 4, "a"));
    EXPECT_THAT(stake.RightCar.at(0)->liveryData, ElementsAre(9));
    EXPECT_THAT(stake.RaceRecording, ElementsAre(1, 2));
    EXPECT_EQ(std::tuple(set->LBRelevant.at(0)->Name, set->LBRelevant.at(0)->Event2Count), std::tuple("Top", 900));
}

TEST_F(Messages, ATicketsLastFieldsAreOptional) {
    SupportTicketResult old;
    // This reply ends right after the flags, so the fields behind them must take their defaults.
    // The resolved byte is signed: -1 comes back as -1 and not as 255.
    GameMessage::SupportTicket(Ticket().Done(), old);
    EXPECT_EQ(std::tuple(old.Resolved, old.Gems, old.ForceTrophies, old.WsdxaBehjrha), std::tuple(-1, 50, true, true));
    EXPECT_EQ(std::tuple(old.ResetChallenges, old.ResetSeason, old.ResetSpecialDeals, old.ResetTrophyHunt),
              std::tuple(false, true, false, true));
    EXPECT_FALSE(old.AWSStrongLoadOption);

    SupportTicketResult full;
    // The longer form adds the load option and the rewards as JSON; the two empty items still
    // count as two rewards.
    GameMessage::SupportTicket(Ticket().Byte(0).Byte(1).Text(R"({"Items":[{},{}]})").Int(0xbad).Done(), full);
    EXPECT_EQ(std::tuple(full.AWSStrongLoadOption, full.Rewards.size()), std::tuple(true, 2u));
}

TEST_F(Messages, ValuesThatMakeNoSenseAreReadAsNone) {
    // 999 is no known car and becomes COMINGSOON, and the broken JSON of the setup gives a null
    // pointer and a logged error. Neither makes the whole row unreadable.
    const Bytes row = Header(13).Byte(0).WideText("n").Text("p").Short(999).Short(1).Int(5).Short(1).Text("{").Done();
    ExpectError("Cannot read a car's setup");
    const LeaderboardReply read = GameMessage::LeaderboardResultNew(row);
    EXPECT_EQ(std::tuple(read.car, read.uad), std::tuple(MetaGame::ECard::COMINGSOON, nullptr));

    // An empty text, a word, and the largest 64-bit number, which can be parsed but lies beyond
    // the dates: each gives 0 for no end time.
    for (const char* end : {"", "soon", "9223372036854775807"}) {
        const Bytes room = Header(40).Byte(0).Text("").Text("r").Text(end).Byte(0).Byte(0).Done();
        EXPECT_EQ(GameMessage::SpeedHunter(room)->EndTime, 0) << end;
    }
}

TEST_F(Messages, AReplyThatBreaksOffThrowsAndOneThatIsGarbledDoesNoHarm) {
    // The cases hold plain function pointers, and a lambda converts to one only if it captures
    // nothing. Static variables can be used without a capture.
    static CarRecordSave run;
    static DailyStarsRecord stars;
    static SupportTicketResult ticket;
    static std::vector<std::string> strings;
    const Bytes car = GameMessage::ToBytes(CarDataRecord());
    const CarRecordSave sample = SampleRun("al", 0, 30, 2);

    const std::pair<Bytes, void (*)(ByteView)> cases[] = {
        {Header(2).Byte(1).Byte(0).Text("host").Short(9400).Done(),
         [](ByteView b) { GameMessage::DiscoveryResponse(b); }},
        {Header(5).Short(1).Short(1).Short(1).Text("r").Text("u").WideText("hi").Done(),
         [](ByteView b) { GameMessage::NewChatMessage(b); }},
        {Header(26).Byte(0).Text("").Int(2702).Text("5").Int(0).Done(), [](ByteView b) { GameMessage::SeasonInfo(b); }},
        {Header(49).Byte(1).Byte(1).WideText("{}").Done(),
         [](ByteView b) { GameMessage::SimpleStatusWithStrings(b, strings); }},
        {Header(42)
             .Byte(0)
             .Text("5")
             .Text("u")
             .Text("")
             .WideText("n")
             .Text("p")
             .Int(0)
             .Int(0)
             .Block({})
             .Block(car)
             .Done(),
         [](ByteView b) { GameMessage::DailyStarsRecord(b, stars); }},
        {Header(45)
             .Byte(0)
             .Text("")
             .Text("g")
             .Text("5")
             .Byte(0)
             .Int(1)
             .Byte(0)
             .Byte(0)
             .Byte(1)
             .Byte(1)
             .Text("u")
             .Int(0)
             .Int(0)
             .Block({})
             .Block(car)
             .Done(),
         [](ByteView b) { GameMessage::VeloRank(b); }},
        {Ticket().Done(), [](ByteView b) { GameMessage::SupportTicket(b, ticket); }},
        {Stakes(), [](ByteView b) { GameMessage::GetSpeedStakes(b); }},
        {New()->RacePair(sample, sample, {})->Data, [](ByteView b) { GameMessage::RacePair(b, run, run); }},
    };

    ExpectError("");
    RandomGenerator random;
    for (const auto& [whole, read] : cases) {
        // Reading the complete reply first shows that the sample is valid; otherwise the throws
        // below would prove nothing.
        read(whole);
        // Every shorter beginning, down to no bytes at all, has to throw. The samples must
        // therefore end with a required field: with an optional one at the end, a beginning
        // without it would be valid.
        for (size_t size = 0; size < whole.size(); ++size) {
            EXPECT_THROW(read(ToBytes(ByteView(whole).first(size))), MalformedDataError) << +whole[0] << " at " << size;
        }

        for (int round = 0; round < 2000; ++round) {
            Bytes garbled = whole;
            // Both upper bounds are exclusive, so the index stays within the reply and the new
            // byte is between 0 and 255. The change may hit a harmless value or even write the
            // same byte again, so a clean read is accepted as well as MalformedDataError. Another
            // exception would fail the test.
            garbled[random.Int(0, std::ssize(whole))] = random.Int(0, 256);
            try {
                read(garbled);
            } catch (const MalformedDataError&) {
            }
        }
    }
}

TEST(HttpReplies, AreReadWithLengthsOfEitherWidth) {
    // A body holds a two-byte count, then the length of each message, then the messages. The first
    // case has lengths of four bytes and the second of two, with the same result. In the third the
    // last length claims 9 bytes where two remain, and the message gets those two.
    const std::pair<Bytes, std::vector<Bytes>> cases[] = {
        {{2, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 2, 3, 4, 5}, {{1, 2, 3}, {4, 5}}},
        {{2, 0, 3, 0, 2, 0, 1, 2, 3, 4, 5}, {{1, 2, 3}, {4, 5}}},
        {{2, 0, 3, 0, 9, 0, 1, 2, 3, 4, 5}, {{1, 2, 3}, {4, 5}}},
        {{0, 0}, {}},
    };
    for (const auto& [body, expected] : cases) {
        EXPECT_EQ(MVNetwork::ReadHTTPReply(body), expected);
    }
    // The count claims 65,535 messages, but just two bytes follow, too few for their lengths.
    EXPECT_THROW(MVNetwork::ReadHTTPReply(Bytes{0xff, 0xff, 1, 0}), MalformedDataError);
}

TEST_F(Messages, AWorkServersAddressCannotSteerThePath) {
    // The slash and the question mark are percent-encoded, so the name stays one segment of the
    // path. The port at the end is one above the port given: 9400 gives 9401.
    EXPECT_THAT(*MVNetwork::GetHTTPServerAddress("../admin?x", 9400), testing::EndsWith("/..%2Fadmin%3Fx/9401"));
    // Two dots contain nothing that encoding would change and would still mean the parent folder,
    // so this name gets no address at all.
    EXPECT_EQ(MVNetwork::GetHTTPServerAddress("..", 9400), std::nullopt);
}

}  // namespace
}  // namespace vt
