#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Device.h"

namespace vt {

/// What the command line says about the phone and the game on it.
struct Options {
    enum class Edition { China, Global };

    Edition edition = Edition::China;
    std::string language;
    std::filesystem::path dataFolder;  ///< empty when the program is to choose
    std::string server;
    /// Of the servers at `server`, when they do not use the standard ones.
    struct ServerPorts {
        uint16_t discovery = 0;
        uint16_t http = 0;
        uint16_t gateway = 0;
    };
    std::optional<ServerPorts> serverPorts;
    bool offline = false;
    /// Fields of the settings asset, each with its value.
    std::vector<std::pair<std::string, std::string>> settings;

    Device::Platform platform = Device::Platform::Android;
    bool debugBuild = false;
    int width = 540;
    int height = 960;
    std::string openingLink;

    float notch = 0;       ///< pixels that are covered at the top of the screen
    std::string timeZone;  ///< the phone's, as "Asia/Shanghai"; empty keeps the host's
    std::string scene = "Loader";
    std::vector<std::filesystem::path> extraContent;  ///< absolute, or from the top of the repository
    std::optional<int> advertError;                   ///< the advert network's first load fails with this code

    /// The edition's own folder below the user's data folder.
    std::filesystem::path DefaultDataFolder() const;
};

/// Reads the options of a program that hosts the game. Of two that disagree, the later one wins.
struct CommandLine {
    std::string program;
    std::string summary;
    /// The name of the program's one plain argument, if it has one.
    std::string operandName;

    Options options;
    std::string operand;

    /// Gives an exit status when the program is to end at once, having printed the help or a mistake.
    std::optional<int> Parse(std::span<const std::string> arguments);
};

}  // namespace vt
