#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "localserver/HttpListener.h"
#include "localserver/computer/ComputerRuns.h"
#include "localserver/game/BadLine.h"
#include "localserver/game/Dispatcher.h"
#include "localserver/game/Splitting.h"
#include "platform/net/UdpSocket.h"

namespace vt {

/// The discovery server, one work server and their HTTP gateway, in one. Any thread may use it.
/// It works only when a message comes, and takes its time from the WallClock.
class GameServer {
public:
    struct Ports {
        uint16_t discovery = 0;
        uint16_t work = 0;
        uint16_t http = 0;
    };

    static constexpr const char* kAddress = "127.0.0.1";
    static const Ports kStandardPorts;

    /// Throws when a port is taken. Port 0 takes a free one.
    GameServer(const std::filesystem::path& file, Ports ports);
    ~GameServer();

    Ports BoundPorts() const;

    void SetFaults(const Faults& faults);
    /// Puts the computer's players on the boards, so that a new server's are not empty.
    void SeatComputerPlayers();
    /// Serves `runs` in place of the computer's built runs until this server ends, which gives back what was served
    /// before: for a test, before the server answers.
    void ServeComputerRuns(ComputerRuns runs);
    /// Lets go of the datagrams whose delay is over. Whoever asks for delays or reordering calls this often.
    void DeliverHeld();

private:
    void Listen(UdpSocket& socket);
    void HandleDatagram(UdpSocket& socket, ByteView datagram, Endpoint sender);
    void Send(UdpSocket& socket, const Bytes& message, Endpoint receiver);
    /// Passes a new chat line on to the room's other readers, and remembers where this one reads.
    void ShareChatLine(UdpSocket& socket, ByteView message, const Replies& replies, Endpoint sender);
    HttpListener::Reply HandleHttp(const HttpListener::Request& call);
    Replies Answer(ByteView message);

    /// First, so that it ends after every thread that might read what it serves.
    std::optional<ComputerRuns::Serving> computerRuns;
    std::mutex mutex;
    Dispatcher dispatcher;
    PartJoiner joiner;
    BadLine line;
    /// Where each player last asked for a chat room's lines or wrote there, by room and player.
    std::map<std::string, std::map<std::string, Endpoint>> chatReaders;

    UdpSocket discovery;
    UdpSocket work;
    HttpListener http;
};

inline constexpr GameServer::Ports GameServer::kStandardPorts{.discovery = 9339, .work = 9400, .http = 9340};

}  // namespace vt
