/*
 * Tests the desktop program at its edges: reading the command line, ending when graphics cannot
 * start, and holding sound while the app is in the background. The parsing tests need only a
 * CommandLine, and the graphics test runs the program and judges its exit status and output. The
 * last test drives a Host in-process and swaps in a speaker that writes to a map, which the test
 * reads after each change.
 */
#include <gmock/gmock.h>

#include "desktop/Host.h"
#include "desktop/Options.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "tests/support/Program.h"
#include "tests/support/TempFolder.h"

namespace vt {

using testing::ElementsAre;
using testing::Pair;

TEST(Desktop, ReadsOptionsAroundAnOperandAndLetsTheLaterOneWin) {
    CommandLine line{.operandName = "SCRIPT"};
    const std::vector<std::string> arguments{"--size",    "600x800",    "--set", "Link=a=b",       "race.play",
                                             "--edition", "global",     "--set", "Laps=3",         "--size",
                                             "1080x2340", "--platform", "ios",   "--server-ports", "41000,41002,41003"};

    // No value means that parsing succeeded; refused arguments give a number instead, 2 in the
    // next test.
    ASSERT_EQ(line.Parse(arguments), std::nullopt);
    EXPECT_EQ(line.operand, "race.play");
    // The later 1080x2340 replaces 600x800, and the height is the number after the x.
    EXPECT_EQ(line.options.height, 2340);
    EXPECT_EQ(line.options.platform, Device::Platform::IOS);
    // Only the first = splits a setting, so Link keeps a=b. Settings stay in the order given:
    // sorted by name, Laps would come first.
    EXPECT_THAT(line.options.settings, ElementsAre(Pair("Link", "a=b"), Pair("Laps", "3")));
    ASSERT_TRUE(line.options.serverPorts);
    // The ports go by position: of 41000,41002,41003 the second is http and the third gateway.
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
        // A new CommandLine for each case keeps options from carrying over to the next.
        EXPECT_EQ(CommandLine().Parse(arguments), 2) << arguments[1];
    }
}

TEST(Desktop, WithNoUsableGraphicsEndsWithOneSentence) {
    for (const char* command : {"velotrax", "SDL_VIDEODRIVER=dummy velotrax"}) {
        const ProgramResult result = RunProgram(command);
        EXPECT_EQ(result.status, 1);
        // The pattern must match the whole output and allows no line break before the last, so a
        // second line fails.
        EXPECT_THAT(result.output, testing::MatchesRegex("Velotrax needs a display with OpenGL ES 3.0[^\n]*\\.\n"));
    }
}

namespace {

/// Whether each sound on the device was last told to hold, by name.
struct HoldingSpeaker : Speaker {
    struct HoldingChannel : Channel {
        HoldingChannel(std::map<std::string, bool>& held, std::string name) : held(held), name(std::move(name)) {}
        // Each call overwrites the entry, so the map keeps just the latest state for a name.
        void Apply(const Mix& mix) override { held[name] = mix.paused; }
        bool HasEnded() const override { return false; }

        std::map<std::string, bool>& held;
        std::string name;
    };

    explicit HoldingSpeaker(std::map<std::string, bool>& held) : held(held) {}
    std::unique_ptr<Channel> Prepare(const Sound& sound, bool) override {
        return std::make_unique<HoldingChannel>(held, sound.Name());
    }

    std::map<std::string, bool>& held;
};

}  // namespace

TEST(Desktop, AnAppInTheBackgroundIsSilent) {
    const TempFolder data;
    Host host(Options{.dataFolder = data.Path(), .offline = true});
    std::map<std::string, bool> held;
    Engine::Use<Mixer>().Connect(std::make_unique<HoldingSpeaker>(held));
    Audio::PlayPlaylist("MetaGame");
    host.RunFrame(0.1f);
    // Each also passes on an empty map, so without this check the two below could pass with no
    // sound prepared.
    ASSERT_FALSE(held.empty());

    host.SetPaused(true);
    // No frame runs after SetPaused, so the call itself has to reach the channels.
    EXPECT_THAT(held, testing::Each(Pair(testing::_, true)));

    host.SetPaused(false);
    EXPECT_THAT(held, testing::Each(Pair(testing::_, false)));
}

}  // namespace vt
