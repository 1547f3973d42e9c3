/*
 * Parses and writes plate strings, which join a plate name and an optional JSON frame with a
 * semicolon, and checks when a frame expires and how an owned one is extended. Expiry is compared
 * with the fixed clock of the test engine, so the dates below have meaning only against that
 * moment.
 */
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/date/TimeZone.h"
#include "social/FrameSetup.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

// The clock stands at 12:00 universal time on 13 January 2027.
using PlateString = EngineTest;

// Puts the expiry into the JSON as it is, so it must not contain quotes. Even an expiry that is no
// date has to parse here, or value() would throw.
FrameSetup FrameUntil(const std::string& expiry) {
    return FrameSetup::ParseOnlyFrame(R"({"n":"107_Stake","e":")" + expiry + R"("})").value();
}

TEST_F(PlateString, SplitsAtTheFirstSemicolonUnlessThatComesFirst) {
    // The name itself holds a semicolon, which must survive the split and the way back through
    // Encode.
    const std::string framed = R"(00_Default;{"n":"a;b","e":"2027-02-01"})";
    EXPECT_EQ(FrameSetup::ParseFull(framed).plate, "00_Default");
    EXPECT_EQ(FrameSetup::ParseFull(framed).n, "a;b");
    EXPECT_EQ(FrameSetup::ParseFull(framed).Encode(), framed);

    for (const char* bare : {"", "00_Default", R"(;{"n":"a"})"}) {
        EXPECT_EQ(FrameSetup::ParseFull(bare).plate, bare);
        EXPECT_FALSE(FrameSetup::ParseFull(bare).isFrameSetup);
    }
}

TEST_F(PlateString, AnUnreadableFrameLeavesTheBarePlate) {
    ExpectError("Cannot read the plate frame");
    for (const char* text : {"07_Orange;", "07_Orange;{", "07_Orange;[]", "07_Orange;null", R"(07_Orange;{"n":{}})"}) {
        const FrameSetup setup = FrameSetup::ParseFull(text);
        EXPECT_EQ(setup.plate, "07_Orange");
        EXPECT_FALSE(setup.isFrameSetup) << text;
    }
}

TEST_F(PlateString, AFrameExpiresAtTheSameMomentInEveryZone) {
    for (const int zoneHours : {-8, 0, 8}) {
        TimeZone::UseFixed(TimeSpan::FromHours(zoneHours));
        // An expiry equal to the present moment still runs, and one without a zone is read as
        // universal time.
        for (const char* running : {"2027-01-13T12:00:00Z", "2027-01-13T12:00:00", "1/13/2027 1:00 PM"}) {
            EXPECT_FALSE(FrameUntil(running).IsExpired()) << running;
        }
        // 19:00 at +08:00 is 11:00 universal time, an hour ago. An expiry that cannot be read
        // counts as over.
        for (const char* over : {"2027-01-13T11:59:59", "2027-01-13T19:00:00+08:00", "soon", ""}) {
            EXPECT_TRUE(FrameUntil(over).IsExpired()) << over;
        }
    }
}

TEST_F(PlateString, AnOwnedFrameIsOnlyEverExtended) {
    Game::gamePlayer = std::make_shared<GamePlayer>();
    Game::gamePlayer->UnlockedPlates = {"107_Stake", R"({"n":"107_Stake","e":"2027-02-01"})"};
    FrameSetup owned = FrameSetup::GetUnlocked("107_Stake").value();
    // Starts as true, so the first merge has to write false itself. An equal date is accepted
    // without extending, a frame without an expiry is refused, and a later date extends.
    bool extended = true;

    EXPECT_TRUE(owned.MergeIn(FrameUntil("2027-02-01"), extended));
    EXPECT_FALSE(extended);
    EXPECT_FALSE(owned.MergeIn(FrameSetup("107_Stake"), extended));
    EXPECT_TRUE(owned.MergeIn(FrameUntil("2027-03-01"), extended));
    EXPECT_TRUE(extended);
    // Encode takes the plate to combine with, while the frame keeps its name and the extended
    // date.
    EXPECT_EQ(owned.Encode("38_Muscle"), R"(38_Muscle;{"n":"107_Stake","e":"2027-03-01"})");
}

}  // namespace
}  // namespace vt
