/*
 * Plays the game's client against the test server and checks runs, races, chat, friends, boards
 * and events from request to parsed reply. Simple exchanges go through AskOne, which returns the
 * first reply of the expected type; longer ones go through CloudKit or MVNetwork and run the game
 * until its message queue is empty. Faults set on the server last until SetFaults is called again,
 * and BecomePlayer changes who the following requests come from. The order of steps within a test
 * therefore matters.
 */
#include <mutex>

#include <gmock/gmock.h>

#include "events/SpeedHunterData.h"
#include "events/StakeData.h"
#include "events/VeloRankState.h"
#include "framework/settings/UserAdditionalData.h"
#include "livery/LiverySetup.h"
#include "online/CloudKit.h"
#include "online/SupportTicket.h"
#include "platform/core/random/RandomGenerator.h"
#include "platform/net/Traffic.h"
#include "platform/net/UdpSocket.h"
#include "platform/scene/Time.h"
#include "progress/DailyStarsData.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/SampleRun.h"

namespace vt {
namespace {

using Type = GameMessage::Type;
using Action = GameMessage::FriendAction;
using enum MetaGame::League;

// An upper limit for waiting on bad lines, not an expected duration: a wait ends as soon as its
// condition holds.
constexpr float kPatienceSeconds = 600;

class Served : public OnlineTest {
protected:
    // A message stays queued until it is dealt with, so an empty queue means that nothing is
    // outstanding. The result is false if the time runs out first.
    bool RunUntilIdle(float seconds = kPatienceSeconds) {
        return RunUntil([] { return Network().MessageCount() == 0; }, seconds);
    }

    /// Ann's run, too long for one datagram, must become Bob's opponent.
    void ExpectARunToCross() {
        const CarRecordSave run = SampleRun("ann", 4, 61.5f, 600);
        CloudKit::RegisterCarReplay(run);
        ASSERT_TRUE(RunUntilIdle());
        // With no replay left on the client, the ghost loaded further down can only have come from
        // the server.
        ASSERT_EQ(CarRecordSave::GetReplayCount(), 0);

        BecomePlayer("bob");
        CloudKit::RequestNextRaces();
        // No time has run since the request, so nothing can be there yet; this shows that the wait
        // below is for a real answer.
        EXPECT_FALSE(CloudKit::ReceivedRacesFor(League1, 0));
        ASSERT_TRUE(RunUntil([] { return CloudKit::ReceivedRacesFor(League1, 0); }, kPatienceSeconds));

        const auto ghost = CarRecordSave::LoadLocal(League1, 0, 0.5f, {}, false);
        ASSERT_NE(ghost, nullptr);
        // The recording must survive being split and put together again byte for byte, whatever
        // the line did to its parts.
        EXPECT_EQ(ghost->data, run.data);
        EXPECT_EQ(std::tie(ghost->playerName, ghost->slot, ghost->side, ghost->time, ghost->carRank, ghost->upgrade,
                           ghost->carLevel, ghost->uad->skin),
                  std::tie(run.playerName, run.slot, run.side, run.time, run.carRank, run.upgrade, run.carLevel,
                           run.uad->skin));
    }

    Bytes AskOne(Type replyType, const std::function<GameMessage::Ptr(GameMessage&)>& build) {
        // Without a reply, at(0) throws and ends the test, so callers never parse a missing
        // answer.
        return Ask(replyType, build).at(0);
    }

    // The reply type is a parameter because it differs by action: below, Add is answered with
    // SimpleStatus, Remove with Ok and Fetch with FriendDataUpdate.
    Bytes ActOnFriend(Type replyType, Action action, const std::string& other) {
        return AskOne(replyType, [&](auto& m) { return m.FriendDataUpdate({.action = action, .otherID = other}); });
    }
};

TEST_F(Served, ALongRunGoesFromOnePlayerToAnother) {
    ExpectARunToCross();
    EXPECT_EQ(MVNetwork::Mode, NetworkMode::UDP);
    EXPECT_LT(Time::RealNow(), 1) << "nothing should have had to be sent again";
}

TEST_F(Served, ARunCrossesABadLineToo) {
    // About three in ten datagrams are lost, repeated or reordered, so the parts of the long run
    // have to be sent again, recognised as duplicates and sorted.
    server.SetFaults({.loss = 0.3f, .repeat = 0.3f, .reorder = 0.3f, .delaySeconds = 0.05f});
    ExpectARunToCross();
}

TEST_F(Served, WithUdpCutOffTheClientGoesOnOverHttpUntilItResumes) {
    server.SetFaults({.refuseUdp = true});
    ExpectARunToCross();
    EXPECT_EQ(MVNetwork::Mode, NetworkMode::HTTP);

    // UDP is open again from here, but the client is expected back on it only after the pause and
    // the reconnection that follows.
    server.SetFaults({});
    RunFor(2);
    PauseFor(5);
    EXPECT_TRUE(RunUntilConnected());
    EXPECT_EQ(MVNetwork::Mode, NetworkMode::UDP);
}

TEST_F(Served, ALongMessageCanBeSentOverHttpAndOutlastsItsErrors) {
    // With this setting the long run travels over HTTP: UDP stays open in this test, yet refusing
    // HTTP is enough to hold the run up.
    Game::TCNSplitLevel = 2;
    server.SetFaults({.refuseHttp = true});
    CloudKit::RegisterCarReplay(SampleRun("ann", 0, 30));
    // The error is announced before frames run, because the refused request logs it while the game
    // is running.
    ExpectError("HTTPREQ ERROR LeagueRace");
    EXPECT_FALSE(RunUntilIdle(5));

    server.SetFaults({});
    // Nothing is registered again, so it is the message still queued from before that now gets
    // through.
    EXPECT_TRUE(RunUntilIdle(5));
}

TEST_F(Served, OnABadLineEveryRequestCompletesAndTakesEffectOnce) {
    constexpr int kLines = 40;
    server.SetFaults({.loss = 0.3f, .repeat = 0.3f, .reorder = 0.3f});

    // Multisets, because a reply handled twice then shows up as an extra element; a plain set
    // would hide it.
    std::multiset<std::string> sent;
    std::multiset<std::string> echoed;
    for (int i = 0; i < kLines; ++i) {
        const std::string line = *sent.insert(std::to_string(i));
        const auto handler = [&](ByteView reply) {
            echoed.insert(GameMessage::NewChatMessage(reply).message);
            return true;
        };
        MVNetwork::Send(GameMessage::Create(Type::NewChatMessage, handler)->SendChatMessage(line, "room", "ann"));
    }
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(echoed, sent);

    server.SetFaults({});
    const auto history = Ask(Type::NewChatMessage, [](auto& m) { return m.RecentMessages("room"); }, kLines, 60);
    // The echoes prove one completion per request, this proves one effect: 40 lines take the ids
    // up to 40, and a line stored twice would have pushed the last id higher.
    EXPECT_EQ(GameMessage::NewChatMessage(history.at(kLines - 1)).idsTo, kLines);
}

TEST_F(Served, AJoinThatArrivesAgainTakesNoSecondSeat) {
    ASSERT_TRUE(Register());
    server.SetFaults({.repeat = 1});
    SpeedHunterData joining;
    joining.Records = {std::make_shared<SpeedHunterRecord>(SpeedHunterRecord{{.UserID = "ann"}})};

    // Every datagram comes twice, and the request is sent again until the time is up.
    const auto replies = Ask(Type::SpeedHunter, [&](auto& m) { return m.SpeedHunter(joining); }, 100, 5);
    ASSERT_GE(replies.size(), 4U);
    const std::string room = GameMessage::SpeedHunter(replies.front())->ID;
    // A repeated join that counted as a new one could be given another room, so each reply has to
    // name the first.
    for (const Bytes& reply : replies) {
        EXPECT_EQ(GameMessage::SpeedHunter(reply)->ID, room);
    }
}

TEST_F(Served, ANewChatLineReachesTheRoomsOtherReadersUnasked) {
    // Bob reads the room from a socket of his own; Ann writes there through the game's client.
    BecomePlayer("bob");
    // The request is built while bob is the current player and kept as bytes. It goes out later
    // from his own socket, when ann is the current player again.
    const Bytes bobAsks = GameMessage::Create(Type::NewChatMessage)->RecentMessages("room")->Data;
    BecomePlayer("ann");

    // Both are declared before the socket and so destroyed after it, since its callback refers to
    // them. The lock is needed because datagrams may arrive on another thread.
    std::mutex lock;
    std::vector<Bytes> toBob;
    UdpSocket bob(Endpoint::Loopback(0));
    bob.StartReceiving([&](ByteView datagram, Endpoint) {
        const std::scoped_lock held(lock);
        toBob.push_back(ToBytes(datagram));
    });
    const auto bobHas = [&](size_t count) {
        return RunUntil([&] {
            // The lock is held for one check at a time, so that the callback can add datagrams
            // between checks.
            const std::scoped_lock held(lock);
            return toBob.size() >= count;
        });
    };
    bob.Send(Endpoint::Loopback(server.BoundPorts().work), bobAsks);
    // Bob's own question has to be answered before Ann writes. Otherwise her line could be part of
    // that answer, and the second datagram would not prove that lines arrive unasked.
    ASSERT_TRUE(bobHas(1)) << "the empty room's range";

    AskOne(Type::NewChatMessage, [](auto& m) { return m.SendChatMessage("你好 👋", "room", "ann"); });
    ASSERT_TRUE(bobHas(2));
    const std::scoped_lock held(lock);
    const ChatReply line = GameMessage::NewChatMessage(toBob.at(1));
    // The first line of an empty room gets id 1, which is also the end of the room's range.
    EXPECT_EQ(std::tie(line.responseId, line.idsTo, line.recordID, line.message), std::tuple(1, 1, "ann", "你好 👋"));
    EXPECT_EQ(toBob.at(1).at(1), 0) << "no weak id of Bob's";
}

TEST_F(Served, ARaceWithoutRunsIsStillAnsweredEvenAfterALostRequest) {
    CloudKit::RequestNextRaces();
    // Emptying the queue stands for a lost request: the client has asked for race 0 but will get
    // no answer, and the next call must ask again.
    Network().ClearMessages();
    Game::CloudRacePreload = 2;
    CloudKit::RequestNextRaces();
    ASSERT_TRUE(RunUntilIdle(5));

    // With a preload of 2 the client asks for races 0 and 1, not 2. Received means answered, so it
    // holds even though no run exists.
    EXPECT_TRUE(CloudKit::ReceivedRacesFor(League1, 0) && CloudKit::ReceivedRacesFor(League1, 1));
    EXPECT_FALSE(CloudKit::ReceivedRacesFor(League1, 2));
    EXPECT_TRUE(CarRecordSave::LoadAllLocal(League1, 0).empty());
}

TEST_F(Served, ARacePairComesBackWithItsSteering) {
    const Bytes steering{1, 2, 3};
    AskOne(Type::Ok, [&](auto& m) { return m.RacePair(SampleRun("ann", 0, 30), SampleRun("bob", 0, 31), steering); });

    CarRecordSave first;
    CarRecordSave second;
    GameMessage::RacePair(AskOne(Type::RacePairNew, [](auto& m) { return m.GetRacePairs(League1, 0); }), first, second);
    // The first run comes back on side 1 and carries the steering; the second is on side 0.
    EXPECT_EQ(std::tie(first.version, first.side, first.controlsData), std::tuple("fix1_1.02", 1, steering));
    EXPECT_EQ(std::tie(second.userID, second.side, second.time), std::tuple("bob", 0, 31.0f));
}

TEST_F(Served, TellsTheSeasonOnlyToARightlySignedRequest) {
    ASSERT_TRUE(Register());
    const auto askSeason = [](auto& m) { return m.SeasonInfo(0, 0, 0); };
    const SeasonReply season = GameMessage::SeasonInfo(AskOne(Type::SeasonInfo, askSeason));
    EXPECT_EQ(season.ID, 2702u);
    // The season is week 2 of 2027, and it ends as Monday the 18th begins in universal time.
    EXPECT_EQ(season.EndTime, DateTime::FromParts({2027, 1, 18}, DateKind::Universal).ToUnixSeconds());

    player->AccessToken = "stolen";
    // A wrong token gets silence and not an error reply, so the three seconds have to pass with
    // nothing received.
    EXPECT_TRUE(Ask(Type::SeasonInfo, askSeason, 1, 3).empty());
}

TEST_F(Served, KeepsFriendsAndBoards) {
    player->Trophies = 50;
    ASSERT_TRUE(Register());
    BecomePlayer("bob");
    // Bob's 80 beats Ann's 50, which puts him at position 0 and her at 1, the position that the
    // board request below starts from.
    player->Trophies = 80;
    ASSERT_TRUE(Register());

    // Adding gives status 0 for a player who never registered and 1 for ann, who did.
    EXPECT_EQ(GameMessage::SimpleStatus(ActOnFriend(Type::SimpleStatus, Action::Add, "nobody")), 0);
    EXPECT_EQ(GameMessage::SimpleStatus(ActOnFriend(Type::SimpleStatus, Action::Add, "ann")), 1);
    const FriendReply ann =
        GameMessage::FriendDataUpdate(AskOne(Type::FriendDataUpdate, [](auto& m) { return m.GetFriends({0}); }));
    EXPECT_EQ(std::tie(ann.otherID, ann.name, ann.leagueScore), std::tuple("ann", "Driver ann", 50));

    ActOnFriend(Type::Ok, Action::Remove, "ann");
    EXPECT_EQ(GameMessage::FriendDataUpdate(ActOnFriend(Type::FriendDataUpdate, Action::Fetch, "ann")).partCount, 0);

    const LeaderboardReply second = GameMessage::LeaderboardResultNew(
        AskOne(Type::LeaderboardResultNew, [](auto& m) { return m.GetLeaderboardNew({1}); }));
    EXPECT_EQ(std::tie(second.position, second.count, second.name, second.score), std::tuple(1, 2, "Driver ann", 50));
    const Bytes abroad =
        AskOne(Type::LeaderboardResultNew, [](auto& m) { return m.GetLeaderboardSpecial("local", "XX", {}); });
    EXPECT_EQ(GameMessage::LeaderboardResultNew(abroad).count, 0);
}

TEST_F(Served, AnswersSupportAndSharedLiveries) {
    SupportTicketResult ticket;
    GameMessage::SupportTicket(AskOne(Type::SupportTicket, [](auto& m) { return m.CreateSupportTicket("Help", ""); }),
                               ticket);
    // The second request uses the Id that the first reply wrote into ticket, so the two cannot be
    // swapped.
    GameMessage::SupportTicket(AskOne(Type::SupportTicket, [&](auto& m) { return m.SupportTicket(ticket.Id); }),
                               ticket);
    EXPECT_EQ(std::tie(ticket.Id, ticket.Resolved), std::tuple("1", 0));
    EXPECT_EQ(GameMessage::Gift(AskOne(Type::Gift, [](auto& m) { return m.Gift("no such code"); })), nullptr);

    const LiverySetup livery{.skin = "TRUE86_sk1",
                             .layers = {std::make_shared<LiveryInstance>(LiveryInstance{.ID = 1})}};
    std::string id;
    // The id is filled in while the request is being built; the Ok reply is not read for it. It
    // has to be captured by reference to serve the next request.
    AskOne(Type::Ok, [&](auto& m) { return m.LiveryShare("ann", "plate", "安", livery, id); });
    const auto shared =
        GameMessage::LiveryShare(AskOne(Type::LiveryShare, [&](auto& m) { return m.GetLiveryShare(id); }));
    EXPECT_EQ(std::tuple(shared->AuthorName, shared->AuthorPlate, shared->layers.size()),
              std::tuple("安", "plate", 1u));
}

TEST_F(Served, AnswersEveryEvent) {
    ASSERT_TRUE(Register());
    const auto car = std::make_shared<CarDataRecord>();
    car->level = 9;
    const Bytes run = SampleRun("ann", 0, 30).data;

    DailyStarsRecord stars;
    const int64_t day = GameMessage::DailyStarsRecord(
        AskOne(Type::DailyStarsRecord,
               [&](auto& m) {
                   return m.DailyStarsRecord({}, {{.Name = "安", .Car = {car}, .ReplayData = run, .Result = 31}});
               }),
        stars);
    // The day is given by its last second: midnight of 14 January less one second is 23:59:59 on
    // the 13th.
    EXPECT_EQ(DateTime::FromUnixSeconds(day), DateTime::FromParts({2027, 1, 14}).AddSeconds(-1));
    EXPECT_EQ(std::tie(stars.UserID, stars.Name, stars.Result, stars.Car.at(0)->level),
              std::tuple("ann", "安", 31.0f, 9));
    EXPECT_NO_THROW(AskOne(Type::MultiResponseWrapper, [](auto& m) { return m.DailyStars({}); }));

    VeloRankState entry;
    *entry.GetMyDay(2) = {.UserID = "ann", .ResultTime = 32, .ReplayTime = 33, .ReplayData = run, .Car = {car}};
    // Day 2 is Wednesday, counted from Monday as 0, which is the current day on the test's clock.
    const auto week = GameMessage::VeloRank(AskOne(Type::VeloRank, [&](auto& m) { return m.VeloRank(entry, 2); }));
    // The computer's players come first.
    EXPECT_EQ(std::tie(week->Week, week->UpdatedAfterTimeup, week->Players.back()->Name),
              std::tuple(2702u, false, "Driver ann"));
    EXPECT_EQ(std::tie(week->GetMyDay(2)->ResultTime, week->GetMyDay(2)->ReplayData), std::tuple(32.0f, run));

    SpeedHunterData joining;
    joining.Records = {std::make_shared<SpeedHunterRecord>(SpeedHunterRecord{{.UserID = "ann", .Car = {car}}})};
    const auto room =
        GameMessage::SpeedHunter(AskOne(Type::SpeedHunter, [&](auto& m) { return m.SpeedHunter(joining); }));
    EXPECT_GT(DateTime::FromBinary(room->EndTime), GamePlayer::Now());
    EXPECT_EQ(room->Records.back()->Car.at(0)->level, 9);

    // For the stakes no values are compared: it is enough that each request is answered, since
    // AskOne throws without a reply, and that the reply can be parsed.
    GameMessage::GetSpeedStakes(AskOne(Type::GetSpeedStakes, [](auto& m) { return m.GetSpeedStakes({"a", "b"}, 5); }));
    GameMessage::GetSpeedStakes(
        AskOne(Type::GetSpeedStakes, [](auto& m) { return m.BetSpeedStake({}, "a", "ann", 1, 5); }));
    GameMessage::SpeedStakeLeaderboard(
        AskOne(Type::SpeedStakeLeaderboard, [](auto& m) { return m.SpeedStakeLeaderboard(); }));
}

TEST_F(Served, KeepsEachPlayersBestRunOfTheDayAndListsTheDayInParts) {
    // Enters a result for the current player and returns the one the server then holds, which may
    // be an earlier, better one. A result of 0 joins the day without a run.
    const auto enter = [&](float result) {
        DailyStarsRecord reply;
        DailyStarsData day;
        const Bytes answer = AskOne(Type::DailyStarsRecord, [&](auto& m) {
            return m.DailyStarsRecord(day, {{.Name = "x", .ReplayData = {1, 2}, .Result = result}});
        });
        GameMessage::DailyStarsRecord(answer, reply);
        return reply.Result;
    };
    // Each standing arrives as a reply of its own, wrapped with the total number of parts, so the
    // caller has to know how many to wait for.
    const auto standings = [&](size_t parts) {
        std::vector<std::pair<std::string, float>> rows;
        for (const Bytes& part : Ask(Type::MultiResponseWrapper, [](auto& m) { return m.DailyStars({}); }, parts)) {
            const WrappedPart wrapped = GameMessage::MultiResponseWrapper(part);
            DailyStarsRecord record;
            GameMessage::DailyStarsRecord(wrapped.content, record);
            rows.emplace_back(record.UserID, record.Result);
            EXPECT_EQ(wrapped.count, static_cast<int32_t>(parts));
        }
        return rows;
    };

    BecomePlayer("bob");
    ASSERT_TRUE(Register());
    EXPECT_EQ(enter(0), 0);  // a join
    EXPECT_EQ(enter(40), 40);
    BecomePlayer("ann");
    ASSERT_TRUE(Register());
    EXPECT_EQ(enter(0), 0);
    EXPECT_EQ(enter(35), 35);
    EXPECT_EQ(enter(37), 35) << "a slower run leaves the best one";
    EXPECT_EQ(enter(0), 35) << "joining again keeps it too";
    EXPECT_EQ(enter(31), 31);

    using Row = std::pair<std::string, float>;
    // The faster time comes first: ann's 31 stands before bob's 40 although he entered earlier.
    EXPECT_THAT(standings(2), testing::ElementsAre(Row{"ann", 31}, Row{"bob", 40}));
}

TEST_F(Served, OutlivesNoise) {
    ASSERT_TRUE(Register());
    UdpSocket vandal(Endpoint::Loopback());
    // What the server answers is read at once, so that the traffic settles without waiting for an answer to it.
    vandal.StartReceiving([](ByteView, Endpoint) {});
    RandomGenerator random;
    for (int round = 0; round < 3000; ++round) {
        Bytes noise(random.Int(0, 60));
        // Small numbers, so that lengths fit and the noise gets far.
        std::ranges::generate(noise, [&] { return random.Int(0, 3) == 0 ? random.Int(0, 4) : 0; });
        // The leading byte is drawn from a wider range than the rest, and adding it means that no
        // datagram is empty even when the noise has length 0.
        noise.insert(noise.begin(), random.Int(0, 60));
        vandal.Send(Endpoint::Loopback(server.BoundPorts().work), noise);
        // Waiting after each datagram keeps the 3000 rounds from piling up and being dropped
        // before the server reads them.
        ASSERT_TRUE(Traffic::WaitUntilSettled(std::chrono::minutes(1)));
    }

    // After all the noise an ordinary request must still get its proper answer.
    EXPECT_EQ(GameMessage::GeoLocation(AskOne(Type::GeoLocation, [](auto& m) { return m.GeoLocation(); })), "BJ");
}

}  // namespace
}  // namespace vt
