/*
 * Starts the game server and the gateway on one state folder, then seats the computer's players.
 * The gateway key comes from the settings file unless the options bring another.
 */
#include "localserver/LocalServer.h"

#include "platform/core/yaml/Yaml.h"
#include "platform/scene/content/Content.h"

namespace vt {
namespace {

/// The folder holds the players' access tokens and profiles.
const std::filesystem::path& CreatePrivately(const std::filesystem::path& folder) {
    // True only when the folder is new, so an existing one keeps its permissions.
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    return folder;
}

}  // namespace

std::string LocalServer::DefaultGatewayKey() {
    const Yaml settings = Yaml::Load(Content::SourceFolder() / "content/settings/GameSettings.yaml");

    const Yaml* entry = &settings;
    for (const std::string_view name : {"GameSettings", "Services", "GatewayKey"}) {
        entry = entry->Find(name);
        if (entry == nullptr) {
            // Must throw, as the next turn would go through the null entry.
            settings.Fail("the settings name no gateway key");
        }
    }
    return entry->Scalar();
}

// The game is declared before the gateway, so the folder exists by the time the gateway's database
// is named in it.
LocalServer::LocalServer(const Options& options)
    : game(CreatePrivately(options.folder) / "game.sqlite",
           options.usesStandardPorts ? GameServer::kStandardPorts : GameServer::Ports()),
      gateway({.database = options.folder / "gateway.sqlite",
               .documents = Content::SourceFolder() / "content/server",
               .key = options.gatewayKey,
               .port = options.usesStandardPorts ? Gateway::kStandardPort : uint16_t{0}}) {
    game.SeatComputerPlayers();
}

}  // namespace vt
