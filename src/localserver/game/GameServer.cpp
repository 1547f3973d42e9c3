/*
 * Receives messages on two UDP sockets and over HTTP and brings them all to one Answer, which
 * replies to discovery itself and leaves the rest to the dispatcher. Datagrams pass through the
 * faulty line both ways, and split messages are joined before they are answered. HTTP calls skip
 * the line and the joiner, and their replies go back in a single body. One mutex guards all this
 * state: the entry points take it, while HandleDatagram, Send, ShareChatLine and Answer expect it
 * to be held and must not lock it again.
 */
#include "localserver/game/GameServer.h"

#include "localserver/game/Services.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"

namespace vt {
namespace {

constexpr int kHttpUnavailable = 503;

Bytes DiscoveryAnswer(const Request& request, uint16_t workPort) {
    Reply reply = request.Answer(MessageKind::DiscoveryResponse);
    reply.Byte(1).Byte(0).Text(GameServer::kAddress).Short(workPort);
    return reply.Int(WallClock::UtcNow().ToUnixSeconds()).Done();
}

// All lengths come before the first reply, so a reader can cut the rest apart. Replies of 5 and 9
// bytes give the count 2, the lengths 5 and 9, then 14 bytes; no replies give just the count 0.
Bytes HttpBody(const Replies& replies) {
    Reply body;
    body.Short(std::ssize(replies));
    for (const Bytes& reply : replies) {
        body.Int(std::ssize(reply));
    }
    for (const Bytes& reply : replies) {
        body.Raw(reply);
    }
    return body.Done();
}

/// What a message carries in place of a weak id when no request of the receiver's asked for it.
constexpr uint8_t kUnaskedWeakId = 0;

/// A server outlives whatever its clients send.
void ReportRefusal(const std::exception& error) {
    Console::Warning("The local server refused a message: {}", error.what());
}

}  // namespace

GameServer::GameServer(const std::filesystem::path& file, Ports ports)
    : dispatcher(file),
      discovery(Endpoint::Loopback(ports.discovery)),
      work(Endpoint::Loopback(ports.work)),
      http(ports.http, std::bind_front(&GameServer::HandleHttp, this)) {
    // Receiving starts only here, when every member that a datagram's handler uses has been built.
    Listen(discovery);
    Listen(work);
}

GameServer::~GameServer() {
    // Either socket's thread can send through the other, so both stop before one is destroyed.
    discovery.Close();
    work.Close();
}

GameServer::Ports GameServer::BoundPorts() const {
    return {discovery.Local().port, work.Local().port, http.Port()};
}

void GameServer::SeatComputerPlayers() {
    const std::scoped_lock lock(mutex);
    dispatcher.SeatComputerPlayers();
}

void GameServer::ServeComputerRuns(ComputerRuns runs) {
    const std::scoped_lock lock(mutex);
    // On a second call, emplace ends the earlier serving before it starts the new one, so the two
    // never overlap.
    computerRuns.emplace(std::move(runs));
}

void GameServer::SetFaults(const Faults& faults) {
    const std::scoped_lock lock(mutex);
    line.faults = faults;
}

void GameServer::DeliverHeld() {
    const std::scoped_lock lock(mutex);
    line.DeliverHeld();
}

void GameServer::Listen(UdpSocket& socket) {
    socket.StartReceiving([this, &socket](ByteView datagram, Endpoint sender) {
        const std::scoped_lock lock(mutex);
        // The line may run this after the callback has returned, so it owns a copy of the bytes
        // instead of the view. Now or later, it runs under the mutex, taken here or in
        // DeliverHeld.
        line.Carry([this, &socket, bytes = ToBytes(datagram), sender] { HandleDatagram(socket, bytes, sender); });
    });
}

void GameServer::HandleDatagram(UdpSocket& socket, ByteView datagram, Endpoint sender) {
    try {
        Request request(datagram);
        std::optional<Bytes> whole = ToBytes(datagram);
        if (request.Kind() == MessageKind::SplitMessage) {
            // Empty until the last missing part has come. Each part that the joiner takes is
            // acknowledged, but only the whole message is answered.
            whole = joiner.Add(request);
            Send(socket, request.Answer(MessageKind::Ok).Done(), sender);
        }

        const Replies replies = whole ? Answer(*whole) : Replies();
        for (const Bytes& reply : replies) {
            Send(socket, reply, sender);
        }
        // A refused message has thrown in Answer by now, so its sender is not entered as a reader.
        if (whole) {
            ShareChatLine(socket, *whole, replies, sender);
        }
    } catch (const std::exception& error) {
        ReportRefusal(error);
    }
}

void GameServer::Send(UdpSocket& socket, const Bytes& message, Endpoint receiver) {
    for (Bytes& datagram : ToDatagrams(message)) {
        // Each datagram is carried by itself, so one part of a long message can be lost or late
        // while the others arrive.
        line.Carry([&socket, bytes = std::move(datagram), receiver] {
            try {
                socket.Send(receiver, bytes);
            } catch (const SocketError&) {
                // To the client this is one more lost datagram.
            }
        });
    }
}

void GameServer::ShareChatLine(UdpSocket& socket, ByteView message, const Replies& replies, Endpoint sender) {
    const std::optional<ChatReader> reader = Services::ChatReaderOf(message);
    if (!reader) {
        return;
    }
    auto& readers = chatReaders[reader->room];
    // A player has one address per room, the latest, so lines follow a client that changes its
    // port.
    readers.insert_or_assign(reader->player, sender);
    if (Request(message).Kind() != MessageKind::SendChat) {
        return;
    }

    for (const auto& [player, where] : readers) {
        if (player == reader->player) {
            continue;
        }
        for (Bytes line : replies) {
            // The weak id belongs to the writer's request; the others get the line unasked.
            line.at(1) = kUnaskedWeakId;
            Send(socket, line, where);
        }
    }
}

HttpListener::Reply GameServer::HandleHttp(const HttpListener::Request& call) {
    const std::scoped_lock lock(mutex);
    if (line.faults.refuseHttp) {
        return {.status = kHttpUnavailable};
    }

    Replies replies;
    try {
        replies = Answer(AsBytes(call.body));
    } catch (const std::exception& error) {
        // The replies stay empty, so the caller gets a body that announces none.
        ReportRefusal(error);
    }
    return {.body = ToText(HttpBody(replies))};
}

Replies GameServer::Answer(ByteView message) {
    Request request(message);
    if (request.Kind() == MessageKind::Discovery) {
        return {DiscoveryAnswer(request, work.Local().port)};
    }
    return dispatcher.Answer(request);
}

}  // namespace vt
