/*
 * Points the game at its servers by overriding fields of the settings asset. ChooseServers picks
 * one of three ways, and each ends in the same two steps: UseGameServer writes the game server's
 * addresses and ports, and UseGateway writes those of the other services. A local server has to be
 * built before its addresses are written, because the ports are the ones it has bound.
 */
#include "desktop/Servers.h"

#include <fmt/format.h>

#include "localserver/LocalServer.h"
#include "platform/net/Endpoint.h"
#include "platform/net/Reachability.h"
#include "platform/scene/content/Assets.h"

namespace vt {
namespace {

void Override(std::string_view field, std::string_view text) {
    Assets::Override("settings/GameSettings", field, fmt::format("'{}'", text));
}

bool IsLoopback(const std::string& host) {
    const std::optional<Endpoint> endpoint = Endpoint::Parse(host, 0);
    return host == "localhost" || (endpoint && endpoint->IsLoopback());
}

/// Login ids and access tokens leave this machine only under TLS.
const char* SchemeFor(const std::string& host) {
    return IsLoopback(host) ? "http" : "https";
}

void UseGameServer(const std::string& host, GameServer::Ports ports) {
    // Despite its name, this is the game server's own HTTP address; the gateway's goes through
    // UseGateway. The host must bring no port, since one is appended.
    const std::string gateway = fmt::format("{}://{}:{}", SchemeFor(host), host, ports.http);
    for (const char* edition : {"", "IAPDisabled"}) {
        Override(fmt::format("ServerAddress{}", edition), host);
        Override(fmt::format("HTTPServerAddress{}", edition), gateway);
    }
    Override("DiscoveryPort", std::to_string(ports.discovery));

    // The client binds the server's own port numbers, which on one machine are taken.
    if (IsLoopback(host)) {
        // Port 0 lets the system pick a free one. For a host elsewhere these two fields are left
        // alone.
        Override("LocalDiscoveryPort", "0");
        Override("LocalWorkPort", "0");
    }
}

std::string GatewayKeyOf(const Options& options) {
    std::string key = LocalServer::DefaultGatewayKey();
    // The loop runs on after a match, so the last of several --set values wins.
    for (const auto& [field, value] : options.settings) {
        if (field == "Services.GatewayKey") {
            key = value;
        }
    }
    return key;
}

}  // namespace

std::unique_ptr<LocalServer> ChooseServers(const Options& options) {
    if (options.offline) {
        UseNoServers();
        Reachability::Set(false);
        return nullptr;
    }
    if (!options.server.empty()) {
        UseServersAt(options.server, options.serverPorts);
        return nullptr;
    }

    // The data folder must be filled in by now: with an empty one, the server's folder would be
    // relative to the working directory.
    auto server = std::make_unique<LocalServer>(
        LocalServer::Options{.folder = options.dataFolder / "server", .gatewayKey = GatewayKeyOf(options)});
    UseLocalServer(*server);
    return server;
}

void UseGateway(const std::string& address) {
    for (const char* host : {"ProfileHost", "WechatLoginHost", "WeixinPayHost", "RemoteSettingsHost"}) {
        Override(fmt::format("Services.{}", host), address);
    }
    // Its path is the same as the profiles'.
    Override("Services.AlipayHost", address.empty() ? "" : address + "/alipay");

    for (const char* channel :
         {"Support", "SupportCN", "PurchaseSupport", "PurchaseSupportCN", "Purchases", "Special"}) {
        Override(fmt::format("Services.Staff.{}", channel), address.empty() ? "" : address + "/staff/" + channel);
    }
}

void UseLocalServer(const LocalServer& server) {
    UseGameServer(GameServer::kAddress, server.game.BoundPorts());
    UseGateway(server.gateway.Address());
}

void UseServersAt(const std::string& host, std::optional<Options::ServerPorts> ports) {
    const Options::ServerPorts chosen = ports.value_or(Options::ServerPorts{
        .discovery = GameServer::kStandardPorts.discovery,
        .http = GameServer::kStandardPorts.http,
        .gateway = Gateway::kStandardPort,
    });
    UseGameServer(host, {.discovery = chosen.discovery, .http = chosen.http});
    UseGateway(fmt::format("{}://{}:{}", SchemeFor(host), host, chosen.gateway));
}

void UseNoServers() {
    UseGameServer("", {});
    UseGateway("");
}

}  // namespace vt
