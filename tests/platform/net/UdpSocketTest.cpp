/*
 * Sends real datagrams over loopback and checks delivery, closing and, above all, when Traffic
 * counts as settled. Receivers run on another thread, so the tests synchronise through latches,
 * atomics or a wait for traffic to settle before they read results. Settling has to cover replies
 * sent from inside a receiver, and must still come about when datagrams are lost or never
 * answered.
 */
#include <atomic>
#include <latch>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "platform/core/system/Descriptor.h"
#include "platform/net/Traffic.h"
#include "platform/net/UdpSocket.h"
#include "tests/support/LoggedErrors.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The long limit only matters on failure, since the wait returns as soon as traffic has settled.
bool Settles() {
    return Traffic::WaitUntilSettled(60s);
}

TEST(UdpSocket, TrafficSettlesOnlyAfterTheLastReplyOfARally) {
    constexpr size_t kStrokes = 500;
    UdpSocket server(Endpoint::Loopback());
    server.StartReceiving([&](ByteView datagram, Endpoint sender) { server.Send(sender, datagram); });

    // Written by the receiver without a lock; it is read below only after the traffic has settled.
    size_t longest = 0;
    UdpSocket client(Endpoint::Any());
    client.StartReceiving([&](ByteView datagram, Endpoint sender) {
        EXPECT_EQ(sender, server.Local());
        longest = datagram.size();
        // The server echoes every datagram, and each echo is answered with one byte more: 0, 1, 2
        // and so on up to 500. Settling at any moment between two strokes would leave the value
        // too small.
        if (longest < kStrokes) {
            client.Send(sender, Bytes(longest + 1));
        }
    });

    client.Send(server.Local(), {});
    ASSERT_TRUE(Settles());
    EXPECT_EQ(longest, kStrokes);
}

TEST(UdpSocket, TrafficSettlesAlthoughDatagramsAreLost) {
    std::latch flooded(1);
    UdpSocket server(Endpoint::Loopback());
    // Blocks on the first datagram, so the rest pile up unread: 1000 times 60,000 bytes is 60 MB,
    // more than a socket buffer normally takes.
    server.StartReceiving([&](ByteView, Endpoint) { flooded.wait(); });

    UdpSocket client(Endpoint::Loopback());
    for (int count = 0; count < 1000; ++count) {
        client.Send(server.Local(), Bytes(60'000));
    }
    // A receiver that is still busy counts as traffic.
    EXPECT_FALSE(Traffic::WaitUntilSettled(0ms));
    flooded.count_down();
    EXPECT_TRUE(Settles());

    // What is sent to a closed socket of this process has no one to wait for, so traffic is
    // settled at once.
    server.Close();
    client.Send(server.Local(), {});
    EXPECT_TRUE(Traffic::WaitUntilSettled(0ms));
}

TEST(UdpSocket, TrafficWaitsForAnotherProgramToAnswerButNotForever) {
    // A server of another program on this machine, which this process knows nothing of.
    const Descriptor other(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(other.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    // The port was left at zero for the system to choose, and is read back here. Endpoint takes
    // host byte order, hence the conversion below.
    ASSERT_EQ(getsockname(other.Number(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    const Endpoint server{INADDR_LOOPBACK, ntohs(address.sin_port)};

    // It answers the first datagram when told to, and never the second.
    std::latch mayAnswer(1);
    std::thread program([&] {
        char byte = 0;
        sockaddr_in sender{};
        socklen_t senderSize = sizeof sender;
        const auto from = reinterpret_cast<sockaddr*>(&sender);
        recvfrom(other.Number(), &byte, 1, 0, from, &senderSize);
        mayAnswer.wait();
        sendto(other.Number(), &byte, 1, 0, from, senderSize);
        // Takes the second datagram without answering, so that settling afterwards can only come
        // from giving up the wait.
        recvfrom(other.Number(), &byte, 1, 0, from, &senderSize);
    });

    std::atomic<int> answers = 0;
    UdpSocket client(Endpoint::Loopback());
    client.StartReceiving([&](ByteView, Endpoint) { ++answers; });
    client.Send(server, Bytes(1));
    EXPECT_FALSE(Traffic::WaitUntilSettled(0ms));
    mayAnswer.count_down();
    ASSERT_TRUE(Settles());
    EXPECT_EQ(answers, 1);

    client.Send(server, Bytes(1));
    EXPECT_TRUE(Settles());
    // The thread uses the latch and the descriptor of this test, so it must end before they go out
    // of scope.
    program.join();
}

TEST(UdpSocket, DatagramsWaitForAHostNameAndOutliveAThrowingReceiver) {
    ExpectError("unreadable");
    std::vector<std::string> received;
    UdpSocket server(Endpoint::Loopback());
    server.StartReceiving([&](ByteView datagram, Endpoint) {
        received.push_back(ToText(datagram));
        // Thrown after the datagram was recorded. The second one can arrive only if the receiving
        // goes on after the exception.
        throw std::runtime_error("unreadable");
    });

    UdpSocket client(Endpoint::Loopback());
    // The look-up may still be running at the first send, which must then be kept until the
    // address is known.
    const RemoteHost host("localhost", server.Local().port);
    for (const char* text : {"during the look-up", "after it"}) {
        client.Send(host, AsBytes(text));
        ASSERT_TRUE(Settles());
    }
    EXPECT_THAT(received, ElementsAre("during the look-up", "after it"));
    EXPECT_EQ(host.Address(), server.Local());
}

TEST(UdpSocket, ReportsATakenPortAnUnknownHostAndASendAfterClosing) {
    UdpSocket socket(Endpoint::Loopback());
    EXPECT_THROW(UdpSocket{socket.Local()}, SocketError);

    const RemoteHost nameless("", 1);
    // Waits for the failed look-up to finish; the sends that follow then report it by throwing.
    ASSERT_TRUE(Settles());
    EXPECT_THROW(socket.Send(nameless, {}), SocketError);

    socket.Close();
    EXPECT_THROW(socket.Send(socket.Local(), {}), SocketError);
}

TEST(UdpSocket, ClosingWaitsForTheReceiverAndFreesThePort) {
    std::latch entered(1);
    std::atomic<bool> returned = false;
    UdpSocket socket(Endpoint::Loopback());
    socket.StartReceiving([&](ByteView, Endpoint) {
        entered.count_down();
        std::this_thread::sleep_for(20ms);
        // The receiver closes its own socket, and this call must not wait for the receiver, which
        // is itself.
        socket.Close();
        returned = true;
    });

    socket.Send(socket.Local(), {});
    entered.wait();
    // Called while the receiver sleeps, so it may return only after the receiver has. Otherwise
    // the flag checked next could still be false.
    socket.Close();
    EXPECT_TRUE(returned);
    EXPECT_NO_THROW(UdpSocket{socket.Local()});
}

TEST(UdpSocket, AReceiverMayDestroyItsOwnSocket) {
    auto socket = std::make_unique<UdpSocket>(Endpoint::Loopback());
    // Copied now, because the socket no longer exists when the address is needed.
    const Endpoint address = socket->Local();
    int calls = 0;
    socket->StartReceiving([&](ByteView, Endpoint) {
        // The captures are still used after this line, so the running function has to outlive the
        // socket that held it. The second datagram finds no receiver, and the count stays at 1.
        socket.reset();
        ++calls;
    });

    UdpSocket client(Endpoint::Loopback());
    client.Send(address, {});
    client.Send(address, {});
    ASSERT_TRUE(Settles());
    EXPECT_EQ(calls, 1);
    EXPECT_NO_THROW(UdpSocket{address});
}

}  // namespace
}  // namespace vt
