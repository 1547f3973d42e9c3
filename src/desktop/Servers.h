#pragma once

#include <memory>
#include <string>

#include "desktop/Options.h"

namespace vt {

class LocalServer;

// These override the addresses in the settings asset, so they come before the game first reads it.

/// Follows `--server` and `--offline`. With neither, it starts a server in the data folder, which the caller keeps.
std::unique_ptr<LocalServer> ChooseServers(const Options& options);

/// One address stands in for all of the gateway's hosts. An empty one switches them off.
void UseGateway(const std::string& address);
void UseLocalServer(const LocalServer& server);
/// The servers at `host`, on their standard ports unless others are given.
void UseServersAt(const std::string& host, std::optional<Options::ServerPorts> ports = std::nullopt);
void UseNoServers();

}  // namespace vt
