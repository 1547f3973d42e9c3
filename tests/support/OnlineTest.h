#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "localserver/game/GameServer.h"
#include "online/network/MVNetwork.h"
#include "tests/support/GameTest.h"

namespace vt {

/// The started game, whose client talks over loopback on the virtual clock. No frame runs before the traffic of the
/// last one has settled, so a busy machine causes no time-outs.
class ConnectedGameTest : public GameTest {
protected:
    static void ConnectTo(GameServer::Ports ports);
    static MVNetwork& Network() { return *Singleton<MVNetwork>::Instance(); }

    /// Whether `condition` came to hold within that many virtual seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    void RunFor(float seconds);
    [[nodiscard]] bool RunUntilConnected(float seconds = 10);

    virtual void BeforeFrame() {}
};

/// The same with a game server of its own, and a player who has an account.
class OnlineTest : public ConnectedGameTest {
protected:
    OnlineTest();

    /// Makes a new profile current, as if another phone took this one's place.
    void BecomePlayer(const std::string& id);
    /// Registers the current player, up to the confirmation of the access token.
    [[nodiscard]] bool Register();

    /// Sends a request, and gives the replies up to the `count`th. Fewer when they do not come in time.
    std::vector<Bytes> Ask(GameMessage::Type replyType, const std::function<GameMessage::Ptr(GameMessage&)>& build,
                           size_t count = 1, float seconds = 10);

    void BeforeFrame() override { server.DeliverHeld(); }

    TempFolder serverFolder;
    GameServer server;
};

}  // namespace vt
