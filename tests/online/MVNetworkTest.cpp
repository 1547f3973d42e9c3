/*
 * Runs the client's message queue over loopback UDP and checks resends, order, the splitting and
 * joining of datagrams, and answers in several parts. The fixture's socket plays the server:
 * Receive answers discovery by itself, stores other datagrams in heard and notes their sender in
 * client, and Tell sends a reply there. A test therefore lets the client speak before it tells it
 * anything.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <string_view>

#include <gmock/gmock.h>

#include "localserver/game/Wire.h"
#include "online/messages/MultiResponseMessage.h"
#include "platform/core/date/WallClock.h"
#include "platform/net/Reachability.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/RaceSession.h"

namespace vt {
namespace {

using testing::ElementsAre;
using Type = GameMessage::Type;

/// The client against a server that answers discovery, and otherwise says only what a test tells it to.
class Client : public ConnectedGameTest {
protected:
    Client() {
        socket.StartReceiving(std::bind_front(&Client::Receive, this));
        ConnectTo({.discovery = socket.Local().port});
    }

    void Receive(ByteView datagram, Endpoint sender) {
        const std::scoped_lock lock(mutex);
        if (Request request(datagram); request.Kind() == MessageKind::Discovery) {
            Reply reply = request.Answer(MessageKind::DiscoveryResponse);
            // Names this same socket as the server to talk to, so the work traffic arrives here as
            // well.
            reply.Byte(1).Byte(0).Text("127.0.0.1").Short(socket.Local().port);
            // The time sent lags behind the real one: with 86,400 the client is told yesterday's
            // time and has to correct it by a day.
            socket.Send(sender, reply.Int(WallClock::UtcNow().ToUnixSeconds() - serverLagSeconds).Done());
            ++discoveries;
        } else {
            heard.push_back(ToBytes(datagram));
            client = sender;
        }
    }

    std::vector<int> HeardTypes() const {
        std::vector<int> types;
        for (const Bytes& datagram : heard) {
            types.push_back(datagram[0]);
        }
        return types;
    }

    void Tell(const Bytes& datagram) {
        socket.Send(client, datagram);
        RunFor(0.1f);
    }

    /// Sends a request for the region, whose answers collect in `regions`.
    GameMessage::Ptr AskRegion(bool reliable = true) {
        const auto handler = [this](ByteView reply) {
            regions.push_back(GameMessage::GeoLocation(reply));
            return true;
        };
        const GameMessage::Ptr request = GameMessage::Create(Type::GeoLocation, handler, reliable)->GeoLocation();
        Network().SendMessage(request);
        RunFor(0.2f);
        return request;
    }

    static Reply ReplyTo(const GameMessage& request) {
        return Reply().Byte(static_cast<int>(request.ResponeType)).Byte(request.MessageWeakId);
    }

    // Tests read these only while the traffic is settled.
    std::mutex mutex;
    std::vector<Bytes> heard;
    Endpoint client;
    int discoveries = 0;
    int serverLagSeconds = 0;

    std::vector<std::string> regions;
    // Declared last and so destroyed first, before the members that its receive callback writes
    // to.
    UdpSocket socket{Endpoint::Loopback()};
};

TEST_F(Client, DiscoveryCorrectsTheClock) {
    serverLagSeconds = 86'400;
    ASSERT_TRUE(RunUntilConnected());
    EXPECT_NEAR(Game::ServerTimeCorrection, 86'400, 1);
}

TEST_F(Client, SendsFourTimesAndThenLooksForAnotherServer) {
    AskRegion();
    // With the 0.2 seconds in AskRegion this is 7.9 seconds: four copies and still one discovery.
    // By 8.5 seconds the client has looked for a server again and sent a fifth copy.
    RunFor(7.7f);
    EXPECT_EQ(std::tuple(heard.size(), discoveries), std::tuple(4u, 1));

    RunFor(0.6f);
    EXPECT_EQ(std::tuple(heard.size(), discoveries), std::tuple(5u, 2));
}

TEST_F(Client, AnUnreliableMessageGoesOnceEvenIfItWaitedForDiscovery) {
    AskRegion(false);
    RunFor(5);
    EXPECT_EQ(std::tuple(heard.size(), Network().MessageCount()), std::tuple(1u, 0u));
}

/// The same client, with a player who can race.
class ClientOfARacer : public Client, protected RaceSession {
protected:
    ClientOfARacer() : RaceSession(engine) { player->Energy = kEnergy; }

    using Client::RunUntil;
    using RaceSession::RunUntil;

    bool HeardOfType(Type type) const { return std::ranges::count(HeardTypes(), static_cast<int>(type)) > 0; }

private:
    static constexpr int kEnergy = 30;
};

// Nothing goes out and nothing that came in is read while the phone has no network or a race runs; both go on as
// soon as the network is back, or the player's car has finished.
TEST_F(ClientOfARacer, WaitsWhileThePhoneHasNoNetworkOrARaceRuns) {
    struct Case {
        std::string_view waitsFor;
        std::function<void()> hold, release;
    };
    const std::array cases{
        Case{"the network",
             [&] {
                 Reachability::Set(false);
                 RunFor(1.1f);
             },
             [] { Reachability::Set(true); }},
        Case{"the finish", [&] { Start(); }, [&] { Drive(); }},
    };

    // The server can answer only once it has heard from the client's work socket.
    Tell(ReplyTo(*AskRegion()).Text("known").Done());
    ASSERT_THAT(regions, ElementsAre("known"));

    for (const Case& c : cases) {
        heard.clear();
        regions.clear();
        c.hold();
        // Both directions are held: the answer is sent before the request has gone out. The label
        // serves as the answer's text, so one case cannot pass on what the other left behind.
        const auto request = AskRegion();
        Tell(ReplyTo(*request).Text(std::string(c.waitsFor)).Done());
        RunFor(1);
        EXPECT_FALSE(HeardOfType(Type::GeoLocation)) << c.waitsFor;
        EXPECT_TRUE(regions.empty()) << c.waitsFor;

        c.release();
        EXPECT_TRUE(RunUntil([&] { return !regions.empty(); }, 1.1f)) << c.waitsFor;
        EXPECT_THAT(regions, ElementsAre(c.waitsFor));
    }
}

TEST_F(Client, KeepsToPrioritiesUniquenessAndBlocking) {
    player->AccessToken = "token";
    player->AccessTokenConfirmed = true;
    const auto update = GameMessage::Create(Type::Ok)->FriendDataUpdate(GameMessage::FriendUpdate());
    MVNetwork::Send(GameMessage::Create(Type::FriendDataUpdate)->GetFriends({}));
    MVNetwork::Send(update);
    // kUnique turns the second gift away, so four sends make three datagrams. The third goes out
    // only once the update has been answered.
    for (int i = 0; i < 2; ++i) {
        MVNetwork::Send(GameMessage::Create(Type::Gift)->Gift("code")->WithPriority(1), MVNetwork::kUnique);
    }

    RunFor(0.5f);
    EXPECT_THAT(HeardTypes(), ElementsAre(56, 19));
    Tell(ReplyTo(*update).Done());
    EXPECT_THAT(HeardTypes(), ElementsAre(56, 19, 20));
}

TEST_F(Client, IgnoresAStrangersDatagram) {
    const auto request = AskRegion();
    UdpSocket stranger(Endpoint::Loopback());
    // Address, type and id are right; only the sender gives it away, and it must not use up the
    // request.
    stranger.Send(client, ReplyTo(*request).Text("forged").Done());
    RunFor(0.1f);

    Tell(ReplyTo(*request).Text("true").Done());
    EXPECT_THAT(regions, ElementsAre("true"));
}

TEST_F(Client, DropsAReplyThatBreaksOffAndGoesOn) {
    const auto request = AskRegion();
    ExpectError("Dropped a GeoLocation message");
    // An empty datagram, a single byte, and a text that claims 500 bytes but brings one. None of
    // them ends the request, so the whole reply is still accepted, even with four surplus bytes
    // after its text.
    for (const Bytes& broken : {Bytes{}, Bytes{33}, ReplyTo(*request).Short(500).Byte('B').Done()}) {
        Tell(broken);
    }
    EXPECT_EQ(Network().MessageCount(), 1u);

    Tell(ReplyTo(*request).Text("BJ").Int(12345).Done());
    EXPECT_THAT(regions, ElementsAre("BJ"));
    EXPECT_EQ(Network().MessageCount(), 0u);
}

TEST_F(Client, JoinsPartsInAnyOrderUnlessTheyAreLateOrOutOfRange) {
    const auto request = AskRegion();
    const Bytes whole = ReplyTo(*request).Text("BJ").Done();
    // The whole reply is six bytes: type, id, a two-byte length and BJ. Even indices carry bytes 0
    // to 2 and odd ones bytes 3 to 5, so part 2 would fit in place of part 0 if its index were not
    // checked.
    const auto part = [&](int index, int count) {
        return Reply()
            .Byte(16)
            .Byte(9)
            .Short(index)
            .Short(count)
            .Int(77)
            .Block(ByteView(whole).subspan(index % 2 * 3, 3))
            .Done();
    };

    Tell(part(0, 2));
    // By now the first part is forgotten; otherwise part 1 would complete the reply at once. The
    // repeat, the index 2 of 2 and the part with another count do not complete it either, nor do
    // they spoil the part already held.
    RunFor(4.1f);
    for (const Bytes& datagram : {part(1, 2), part(1, 2), part(2, 2), part(2, 3)}) {
        Tell(datagram);
    }
    EXPECT_TRUE(regions.empty());

    Tell(part(0, 2));
    EXPECT_THAT(regions, ElementsAre("BJ"));
}

TEST_F(Client, SplitsALongMessageOnceAndResendsOnlyUnacknowledgedParts) {
    // Five bytes of header make this 1200, sent as blocks of 500, 500 and 200 with 12 bytes before
    // each. The next ticket is 507 + 5 = 512, which just fits one datagram, and it goes out first.
    const auto upload = GameMessage::Create(Type::Ok)->SupportTicket(std::string(1195, 'x'));
    MVNetwork::Send(upload);
    MVNetwork::Send(GameMessage::Create(Type::Ok, {}, false)->SupportTicket(std::string(507, 'x')));
    RunFor(0.2f);
    ASSERT_THAT(heard,
                ElementsAre(testing::SizeIs(512), testing::SizeIs(512), testing::SizeIs(512), testing::SizeIs(212)));
    EXPECT_THAT(HeardTypes(), ElementsAre(37, 16, 16, 16));

    const std::vector<Bytes> parts = std::exchange(heard, {});
    // An acknowledgement is a zero and the part's own id. parts[0] is the short ticket, so this
    // confirms the first and last parts of the long one, and only parts[2] comes again, unchanged.
    Tell({0, parts[1][1]});
    Tell({0, parts[3][1]});
    RunFor(2.5f);
    EXPECT_THAT(heard, ElementsAre(parts[2]));

    Tell(ReplyTo(*upload).Done());
    EXPECT_EQ(std::tuple(Network().MessageCount(), Network().SplitMessageCount()), std::tuple(0u, 0u));
}

class ClientOfALongAnswer : public Client {
protected:
    void Start() {
        // The finish callback reads request, so it must not run before Start has returned and the
        // member is set.
        request = MultiResponseMessage<int>::Start(
            Type::MultiResponseWrapper,
            [](GameMessage& message, const GameMessage::PartIds& missing) {
                return message.GetLeaderboardNew(missing);
            },
            [](ByteView reply) {
                const WrappedPart part = GameMessage::MultiResponseWrapper(reply);
                return MRMCid<int>{part.id, part.count, std::make_shared<int>(part.id)};
            },
            [this] { finishes.push_back(request->IsActive()); });
        RunFor(0.2f);
    }

    void TellPart(int id, int count) {
        // Takes the id from the last datagram heard, so it also answers a repeated request.
        Tell(Reply().Byte(25).Byte(heard.back()[1]).Short(id).Short(count).Block({}).Done());
    }

    std::shared_ptr<MultiResponseMessage<int>> request;
    std::vector<bool> finishes;  ///< each says whether the request was still queued
};

TEST_F(ClientOfALongAnswer, AsksAgainForExactlyTheMissingParts) {
    Start();
    for (const int id : {0, 1, 1, 3, 4}) {
        TellPart(id, 5);
    }

    ASSERT_TRUE(RunUntil([&] { return Request(heard.back()).Ids() == std::vector<int64_t>{2}; }, 4.2f));
    // Five datagrams came for a count of five, but the repeated part 1 does not stand in for part
    // 2.
    EXPECT_TRUE(finishes.empty());
    TellPart(2, 5);
    RunFor(3);
    EXPECT_THAT(finishes, ElementsAre(true));
    EXPECT_EQ(request->resultMap.size(), 5u);
}

TEST_F(ClientOfALongAnswer, FinishesOnceWhenCancelled) {
    Start();
    TellPart(0, 2);
    request->Cancel();
    RunFor(6);
    EXPECT_EQ(std::tuple(finishes.size(), heard.size(), request->IsActive()), std::tuple(1u, 1u, false));
}

}  // namespace
}  // namespace vt
