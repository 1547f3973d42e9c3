#include <gmock/gmock.h>

#include "desktop/Options.h"
#include "tests/support/Program.h"

namespace vt {

using testing::ElementsAre;
using testing::Pair;

TEST(Desktop, ReadsOptionsAroundAnOperandAndLetsTheLaterOneWin) {
    CommandLine line{.operandName = "SCRIPT"};
    const std::vector<std::string> arguments{"--size",    "600x800",    "--set", "Link=a=b",       "race.play",
                                             "--edition", "global",     "--set", "Laps=3",         "--size",
                                             "1080x2340", "--platform", "ios",   "--server-ports", "41000,41002,41003"};

    ASSERT_EQ(line.Parse(arguments), std::nullopt);
    EXPECT_EQ(line.operand, "race.play");
    EXPECT_EQ(line.options.height, 2340);
    EXPECT_EQ(line.options.platform, Device::Platform::IOS);
    EXPECT_THAT(line.options.settings, ElementsAre(Pair("Link", "a=b"), Pair("Laps", "3")));
    ASSERT_TRUE(line.options.serverPorts);
    EXPECT_EQ(line.options.serverPorts->http, 41002);
    EXPECT_EQ(line.options.serverPorts->gateway, 41003);
    EXPECT_TRUE(line.options.DefaultDataFolder().string().ends_with("/velotrax/global"));
}

TEST(Desktop, RefusesOptionsThatMakeNoSense) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--size", "540"},
                                                      {"--size", "0x960"},
                                                      {"--edition", "moon"},
                                                      {"--set", "Laps"},
                                                      {"--server-ports", "41000,41002"},
                                                      {"--server-ports", "41000,0,41003"},
                                                      {"--server-ports", "41000,41002,70000"},
                                                      {"--offline", "--server", "localhost"}}) {
        EXPECT_EQ(CommandLine().Parse(arguments), 2) << arguments[1];
    }
}

TEST(Desktop, WithNoUsableGraphicsEndsWithOneSentence) {
    for (const char* command : {"velotrax", "SDL_VIDEODRIVER=dummy velotrax"}) {
        const ProgramResult result = RunProgram(command);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output, testing::MatchesRegex("Velotrax needs a display with OpenGL ES 3.0[^\n]*\\.\n"));
    }
}

}  // namespace vt
