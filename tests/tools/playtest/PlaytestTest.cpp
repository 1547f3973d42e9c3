/*
 * Runs the playtest program against the scene Probes/Controls and judges it by exit status and
 * printed text alone. A script reaches it either on standard input, where the script name is "-",
 * or as files that shell commands in front of the program write first. Failures are expected to
 * end with status 1 and to name the script, the line and the reason.
 */
#include <gmock/gmock.h>

#include "tests/support/Program.h"

namespace vt {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

// The trailing blank matters: each test appends further options or the script's name.
const std::string kPlay = "playtest --content tests/content --scene Probes/Controls ";

}  // namespace

TEST(Playtest, AFailureNamesItsLineItsReasonAndWhatWasVisible) {
    struct Case {
        const char* line;
        const char* reason;
    };
    for (const auto [line, reason] : {
             Case{"tap Buried", "Controls/Buried is covered by Controls/Lid"},
             Case{"tap Gone", "Rows/Gone is inactive"},
             Case{"tap \"Locked\"", "is switched off"},
             Case{"tap Unwired", "is wired to nothing"},
             Case{"tap Last", "Rows/Last is out of view"},
             Case{"tap Status", "takes no taps"},
             Case{"tap reet", "there is no reet"},
             Case{"wait-gone Greet", "Greet is still there"},
             Case{"expect Status Hello", "Status reads \"Ready\""},
             Case{"type abc", "no input field has the focus"},
             Case{"drag List 5", "write: drag TARGET DX DY"},
             Case{"clock +5", "write a duration"},
             Case{"tickle Greet", "there is no command \"tickle\""},
         }) {
        // The comment and the wait before it make the tested line the third, so the "-:3: " below
        // also proves that comment lines are counted.
        const ProgramResult result = RunProgram(kPlay + "-", std::string("# A comment.\nseconds 0.1\n") + line);
        EXPECT_EQ(result.status, 1) << line;
        EXPECT_THAT(result.output,
                    AllOf(HasSubstr(std::string("-:3: ") + line), HasSubstr(reason), HasSubstr("\"Ready\"")));
    }
}

TEST(Playtest, AnErrorThatIsExpectedMustComeBeforeTheLaunchEnds) {
    // The relaunch ends the launch in which the error was promised, so the script fails although
    // nothing follows.
    const ProgramResult result = RunProgram(kPlay + "-", "expect-error Flat tyre\nrelaunch\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr("no logged error contains \"Flat tyre\""));
}

TEST(Playtest, IncludesAreFoundBesideTheScriptAndMayNotLoop) {
    // The shell's cat takes the standard input, so the second argument of RunProgram becomes
    // b.play. With "include a.play" in it, a includes b and b includes a.
    const std::string prepare = "mkdir a; echo 'include b.play' >a/a.play; cat >a/b.play; ";
    EXPECT_EQ(RunProgram(prepare + kPlay + "a/a.play", "tap Greet").status, 0);
    EXPECT_THAT(RunProgram(prepare + kPlay + "a/a.play", "include a.play").output, HasSubstr("in a circle"));
}

TEST(Playtest, ARepeatIncludesItsFileThatManyTimesAndAFailureNamesTheRepeatedLine) {
    // A round needs Status to read Ready, then its tap makes it Hello. One round passes; the
    // second fails on its first line.
    const std::string prepare = "printf 'expect Status Ready\\ntap Greet\\n' >round.play; ";
    EXPECT_EQ(RunProgram(prepare + kPlay + "-", "repeat 1 round.play").status, 0);

    const ProgramResult twice = RunProgram(prepare + kPlay + "-", "repeat 2 round.play");
    EXPECT_EQ(twice.status, 1);
    EXPECT_THAT(twice.output, AllOf(HasSubstr("round.play:1: expect Status Ready"), HasSubstr("reads \"Hello\"")));

    for (const char* line : {"repeat 0 round.play", "repeat 1001 round.play", "repeat round.play"}) {
        EXPECT_EQ(RunProgram(prepare + kPlay + "-", line).status, 1) << line;
    }
}

TEST(Playtest, AScrollBringsARowOfAListIntoViewWhereATapReachesIt) {
    // Without the scroll, tapping Last is refused as out of view.
    EXPECT_EQ(RunProgram(kPlay + "-", "scroll-to Last\ntap Last\nexpect Status Bottom").status, 0);
    EXPECT_THAT(RunProgram(kPlay + "-", "scroll-to Gone").output, HasSubstr("Rows/Gone is inactive"));
}

TEST(Playtest, TheDumpMarksBrokenLabels) {
    // The size is fixed because the expected boxes depend on it: 75 + 600 leaves 75 of the 750
    // across.
    const ProgramResult result = RunProgram(kPlay + "--size 750x1333 -", "dump");
    EXPECT_THAT(result.output,
                AllOf(HasSubstr("Controls/Greet  [75,1113 600x100]  tappable\n"),
                      HasSubstr("Controls/Status  \"Ready\"  [75,1233 600x60]\n"),
                      ContainsRegex("Cramped[^\n]*OVERFLOWS"), ContainsRegex("Strange[^\n]*LACKS-GLYPH")));
}

}  // namespace vt
