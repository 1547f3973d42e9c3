/*
 * Turns a command line into an Options value with CLI11. Parse clears the options and registers
 * each one with the field it fills or a callback that reads its text; nothing is filled in until
 * the parse runs. The readers of sizes, ports and settings report bad text by throwing
 * ValidationError, which Parse catches as a ParseError and turns into a message and an exit
 * status.
 */
#include "desktop/Options.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "platform/core/text/ParseNumber.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Also turns away text that is no number, which ReadSize takes as 0, and so keeps the height that
// WindowFor divides by above zero.
constexpr int kLeastPixels = 100;
constexpr int kMostPixels = 4096;
constexpr int kUsageStatus = 2;
const std::string kHiddenGroup;

// A relative or empty XDG_DATA_HOME is passed over for HOME, as a relative one would make the
// folder depend on the working directory.
fs::path UserDataFolder() {
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen != nullptr && fs::path(chosen).is_absolute()) {
        return chosen;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local/share";
    }
    throw std::runtime_error("There is no home folder to keep the game's data in: name one with --data-dir.");
}

template <class Value>
void AddChoice(CLI::App& app, const std::string& name, Value& value, const std::map<std::string, Value>& choices,
               const std::string& help) {
    // This runs during the parse, after AddChoice has returned, so it holds its own copy of the
    // choices and a pointer to a value that must still exist then. The membership check comes
    // first, so at() finds the key.
    const auto choose = [&value, choices](const std::string& choice) { value = choices.at(choice); };
    app.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices))->type_name("NAME");
}

void ReadSize(Options& options, const std::string& text) {
    const std::vector<std::string> sides = Split(text, "x");
    options.width = ParseNumber<int>(sides.front()).value_or(0);
    options.height = ParseNumber<int>(sides.back()).value_or(0);

    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // The count matters because only the first and last parts are read: "200x300x400" would
    // otherwise pass as 200 by 400, and "540" as a square.
    if (sides.size() != 2 || shorter < kLeastPixels || longer > kMostPixels) {
        throw CLI::ValidationError("--size", fmt::format("write WxH, each from {} to {}", kLeastPixels, kMostPixels));
    }
}

void ReadServerPorts(Options& options, const std::string& text) {
    const std::vector<std::string> numbers = Split(text, ",");
    Options::ServerPorts ports;
    uint16_t* const fields[] = {&ports.discovery, &ports.http, &ports.gateway};
    // A wrong count makes the first port 0, which is refused before numbers is indexed. The
    // options take the ports only once all three have passed.
    for (size_t field = 0; field < std::size(fields); ++field) {
        *fields[field] = numbers.size() == std::size(fields) ? ParseNumber<uint16_t>(numbers[field]).value_or(0) : 0;
        if (*fields[field] == 0) {
            throw CLI::ValidationError("--server-ports", "write DISCOVERY,HTTP,GATEWAY, as the server prints them");
        }
    }
    options.serverPorts = ports;
}

void ReadSettings(Options& options, const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) {
        // The first equals sign splits, so "a=b=c" sets a to "b=c", and "a=" gives it an empty
        // value. Repeated names are all kept, in order.
        const size_t equals = assignment.find('=');
        if (equals == 0 || equals == std::string::npos) {
            throw CLI::ValidationError("--set", "write NAME=VALUE");
        }
        options.settings.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
}

void AddGameOptions(CLI::App& app, Options& options) {
    using enum Options::Edition;
    AddChoice(app, "--edition", options.edition, {{"cn", China}, {"global", Global}}, "The edition; cn by default");
    app.add_option("--language", options.language, "Put the profile into this language")->type_name("NAME");
    app.add_option("--data-dir", options.dataFolder, "Where the game keeps its data")->type_name("DIR");

    CLI::Option* server = app.add_option("--server", options.server, "Talk to the servers at HOST")->type_name("HOST");
    app.add_flag("--offline", options.offline, "Talk to no server")->excludes(server);

    const auto set = [&](const std::vector<std::string>& assignments) { ReadSettings(options, assignments); };
    app.add_option_function<std::vector<std::string>>("--set", set, "Override a field of the settings")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->take_all();

    const auto readPorts = [&](const std::string& text) { ReadServerPorts(options, text); };
    app.add_option_function<std::string>("--server-ports", readPorts)->group(kHiddenGroup);
    app.add_option("--notch", options.notch)->group(kHiddenGroup);
    app.add_option("--zone", options.timeZone)->group(kHiddenGroup);
    app.add_option("--scene", options.scene)->group(kHiddenGroup);
    app.add_option("--content", options.extraContent)->group(kHiddenGroup)->allow_extra_args(false)->take_all();
    app.add_option("--advert-error", options.advertError)->group(kHiddenGroup);
}

void AddPhoneOptions(CLI::App& app, Options& options) {
    using enum Device::Platform;
    AddChoice(app, "--platform", options.platform, {{"android", Android}, {"ios", IOS}}, "What the phone poses as");
    app.add_flag("--debug-build", options.debugBuild, "Behave as a development build");

    const auto resize = [&](const std::string& text) { ReadSize(options, text); };
    app.add_option_function<std::string>("--size", resize, "The phone's screen, in pixels")->type_name("WxH");
    app.add_option("--open", options.openingLink, "Start as if this link had been tapped")->type_name("LINK");
}

}  // namespace

fs::path Options::DefaultDataFolder() const {
    return UserDataFolder() / "velotrax" / (edition == Edition::China ? "cn" : "global");
}

std::optional<int> CommandLine::Parse(std::span<const std::string> arguments) {
    options = {};
    CLI::App app(summary, program);
    // Options copy these defaults as they are added, so this has to come first. --set and
    // --content replace the policy with take_all, and the operand with Throw, which makes a second
    // operand a mistake.
    app.option_defaults()->take_last();
    AddGameOptions(app, options);
    AddPhoneOptions(app, options);
    if (!operandName.empty()) {
        app.add_option(operandName, operand)
            ->required()
            ->type_name("")
            ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }

    try {
        // CLI11 expects a vector of arguments in reverse order.
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an exception too, with status 0; the error codes of CLI11
        // all become 2.
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kUsageStatus;
    }
}

}  // namespace vt
