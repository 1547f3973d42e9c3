/*
 * Finds a server and keeps the sockets that talk to it. Restart closes the old connection and
 * queues a discovery request, whose reply brings the list of work servers from which
 * PickWorkServer takes one. Along that path `state` goes from NONETWORK over DISCOVERING to
 * DISCOVERED, and a socket error or an empty list takes it back to NONETWORK. In HTTP mode the
 * same steps run without opening sockets.
 */
#include <cstdlib>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "online/network/MVNetwork.h"
#include "platform/core/random/Random.h"
#include "platform/scene/Time.h"
#include "social/chat/ChallengeChatUI.h"

namespace vt {

void MVNetwork::Restart(bool fromBackground) {
    if (fromBackground) {
        ReconnectCount = 0;
        Mode = NetworkMode::UDP;
    }
    // With the last restart in frame 100, a call in frame 159 does nothing and one in frame 160
    // goes through. The resets for `fromBackground` hold either way.
    if (std::abs(Time::Frame() - lastFrameCount) < kRestartGapFrames || ServerAddress().empty()) {
        return;
    }

    // With a fallback count of 3, the fourth restart in a row goes over to HTTP. A discovery reply
    // resets the count but not the mode, so HTTP stays until a restart from the background.
    if (++ReconnectCount > Game::NetworkFallbackCount) {
        Mode = NetworkMode::HTTP;
    }
    lastFrameCount = Time::Frame();
    Console::Info("Restarting network {} {}", ReconnectCount, EnumName(Mode));
    HandleError("Restarting network");

    StopAllRoutines();
    Close();
    if (Mode == NetworkMode::HTTP || Open(udpDiscovery, GetHost(true), Game::settings().LocalDiscoveryPort)) {
        DiscoverWorkers();
    }
}

void MVNetwork::Close() {
    Console::Info("Closing network");
    udpDiscovery.reset();
    udpWork.reset();
    state = State::NONETWORK;
    // Set on each close, so OnLateFrame waits a full timeout from here before it tries again, even
    // when opening the socket fails.
    lastRestartTime = Time::RealNow();
    CancelHTTPRequest();
}

std::string MVNetwork::ServerAddress() {
    const GameSettings& settings = Game::settings();
    return settings.CNVersion ? settings.ServerAddressIAPDisabled : settings.ServerAddress;
}

int32_t MVNetwork::DiscoveryPort() {
    return Game::settings().DiscoveryPort;
}

MVNetwork::Host MVNetwork::GetHost(bool IsDiscovery) const {
    return IsDiscovery ? Host{ServerAddress(), DiscoveryPort()} : Host{WorkAddress, WorkPort};
}

bool MVNetwork::SetWorkChoiceBase(const std::string& hash) {
    if (std::exchange(WorkChoiceBase, hash) == hash) {
        return false;
    }

    Singleton<MVNetwork>::DoIfNotNull([](MVNetwork& network) { network.PickWorkServer(); });
    return true;
}

void MVNetwork::HandleError(const std::string& err) {
    Singleton<ChallengeChatUI>::DoIfNotNull([&](ChallengeChatUI& chat) { chat.AddDebugLine(err); });
}

bool MVNetwork::Open(std::optional<Link>& link, const Host& host, int32_t localPort) {
    // The old socket must go first: it may hold the same local port that the new one is about to
    // bind.
    link.reset();
    try {
        const auto bindTo = Endpoint::Any(static_cast<uint16_t>(localPort < 0 ? host.port : localPort));
        link = Link{RemoteHost(host.name, static_cast<uint16_t>(host.port)), std::make_unique<UdpSocket>(bindTo)};
        StartReceiving(*link);
        return true;
    } catch (const std::runtime_error& error) {
        LoseNetwork(error);
        return false;
    }
}

void MVNetwork::StartReceiving(Link& udp) {
    udp.socket->StartReceiving([this, server = udp.server](ByteView datagram, Endpoint sender) {
        // This runs on the socket's thread, with its own copy of the server. Datagrams from other
        // senders are dropped.
        if (server.Address() == sender) {
            ReceivedHandler(datagram);
        }
    });
}

void MVNetwork::LoseNetwork(const std::exception& error) {
    state = State::NONETWORK;
    HandleError(error.what());
    Console::Warning("{}", error.what());
}

void MVNetwork::DiscoverWorkers() {
    Console::Info("Starting server discovery...");
    SkipTimeCorrection = false;

    // The queue is this component's own, so the handler cannot outlive it.
    const auto handler = std::bind_front(&MVNetwork::ProcessDiscoveryResponse, this);
    // With kUnique, a discovery request that is still queued from an earlier restart is kept and
    // no second one joins it.
    SendMessage(GameMessage::Create(GameMessage::Type::DiscoveryResponse, handler)->Discovery(), kUnique);
    state = State::DISCOVERING;
}

bool MVNetwork::ProcessDiscoveryResponse(ByteView data) {
    DiscoveryReply reply = GameMessage::DiscoveryResponse(data);
    workChoices = std::move(reply.servers);

    const DateTime serverTime = DateTime::FromBinary(reply.timestamp);
    if (!SkipTimeCorrection && reply.timestamp != 0) {
        Game::SetServerTimeCorrection(serverTime);
    }
    Game::LastServerTime = serverTime;

    // ReconnectCount is left as it is, so servers that keep sending empty lists still bring the
    // client closer to HTTP.
    if (workChoices.empty()) {
        state = State::NONETWORK;
        return true;
    }

    std::erase_if(messages, std::mem_fn(&GameMessage::IsDiscovery));
    ReconnectCount = 0;
    // Must be set before PickWorkServer, which does nothing in any other state.
    state = State::DISCOVERED;
    PickWorkServer();
    return true;
}

void MVNetwork::PickWorkServer() {
    if (state != State::DISCOVERED) {
        return;
    }

    const auto choices = static_cast<int32_t>(workChoices.size());
    // A hash of -7 with 3 servers gives 7 % 3 = 1. Widening before std::abs keeps the lowest
    // 32-bit value from overflowing. The list cannot be empty here, as an empty one never leads to
    // DISCOVERED.
    const int64_t index = WorkChoiceBase.empty() ? Random::Int(0, choices)
                                                 : std::abs(int64_t{LHelp::StringToHash(WorkChoiceBase)}) % choices;
    WorkAddress = workChoices[index].address;
    WorkPort = workChoices[index].port;
    if (Mode == NetworkMode::UDP && !Open(udpWork, GetHost(false), Game::settings().LocalWorkPort)) {
        return;
    }

    for (const GameMessage::Ptr& gm : messages) {
        gm->ResetCounters();
    }
    Console::Info("Picked server {}:{}", WorkAddress, WorkPort);
}

}  // namespace vt
