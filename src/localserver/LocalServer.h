#pragma once

#include <filesystem>
#include <string>

#include "localserver/game/GameServer.h"
#include "localserver/gateway/Gateway.h"

namespace vt {

/// Every server that the game talks to, on loopback, for as long as it lives. It is for development and for playing
/// alone; it trusts whoever can reach it.
class LocalServer {
public:
    struct Options {
        std::filesystem::path folder;  ///< for its state
        bool usesStandardPorts = false;
        std::string gatewayKey = DefaultGatewayKey();
    };

    /// The key in the game's settings file.
    static std::string DefaultGatewayKey();

    /// Throws, in words fit for the player, when a port or the folder cannot be used.
    explicit LocalServer(const Options& options);

    GameServer game;
    Gateway gateway;
};

}  // namespace vt
