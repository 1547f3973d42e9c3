/*
 * Reads the command line, loads the script it names, and turns the outcome of playing it into the
 * exit status, with exceptions printed as a failure.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "tests/support/TempFolder.h"
#include "tools/playtest/Launches.h"

namespace vt {
namespace {

int Run(std::vector<std::string> arguments) {
    CommandLine commandLine{.program = "playtest",
                            .summary = "Plays the game by a script (- is the standard input): see docs/playtest.md.",
                            .operandName = "SCRIPT"};
    if (const std::optional<int> status = commandLine.Parse(arguments)) {
        return *status;
    }

    // The script's own options come first, so that the command line can overrule them.
    const Script script = Script::Load(commandLine.operand);
    // The first parse is needed to learn which script to load; the second sees the script's
    // options followed by the same arguments again.
    arguments.insert(arguments.begin(), script.options.begin(), script.options.end());
    if (const std::optional<int> status = commandLine.Parse(arguments)) {
        return *status;
    }

    // Declared out here so that it outlives PlayScript, whose launches all share the one folder
    // when none was given.
    const TempFolder freshData;
    if (commandLine.options.dataFolder.empty()) {
        commandLine.options.dataFolder = freshData.Path();
    }
    return PlayScript(script, commandLine.options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    try {
        return vt::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
