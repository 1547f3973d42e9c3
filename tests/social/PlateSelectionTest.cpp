/*
 * Tests which plates a player holds and in what order they are offered. A plain plate is stored as
 * its name and a frame as JSON text with a name and an expiry, and both kinds share the same
 * lists. The tests fill those lists in the profile and call the functions of PopupPlateSelection
 * directly, without opening the popup.
 */
#include <gmock/gmock.h>

#include "framework/component/MappedResource.h"
#include "social/PopupPlateSelection.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedErrors.h"

namespace vt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The clock stands at noon on 13 January 2027.
constexpr const char* kFebruary = R"({"n":"107_Stake","e":"2027-02-01T00:00:00Z"})";
constexpr const char* kMarch = R"({"n":"107_Stake","e":"2027-03-01T00:00:00Z"})";
// The same frame as the two above, but already expired on the fixture's clock.
constexpr const char* kLastYear = R"({"n":"107_Stake","e":"2026-01-01T00:00:00Z"})";

using Plates = GameTest;

TEST_F(Plates, AGrantedFrameOnlyEverExtendsTheOneHeld) {
    struct Case {
        std::vector<std::string> queued;
        const char* kept;
    };
    // February then March moves the expiry on to March, March then February leaves it there, and
    // the same date twice changes nothing. In each case one entry for the frame remains.
    for (const auto& [queued, kept] : {Case{{kFebruary, kMarch}, kMarch}, Case{{kMarch, kFebruary}, kMarch},
                                       Case{{kFebruary, kFebruary}, kFebruary}}) {
        player->UnlockedPlates = {"00_Default"};
        player->ToUnlockPlates = queued;
        // Each queued entry is reported by its plain name, even one that extended nothing, so two
        // entries for one frame give its name twice.
        EXPECT_THAT(PopupPlateSelection::TakeInQueued(*player), ElementsAre("107_Stake", "107_Stake"));
        EXPECT_THAT(player->UnlockedPlates, ElementsAre("00_Default", kept));
        EXPECT_TRUE(player->ToUnlockPlates.empty());
    }
}

TEST_F(Plates, AnUnreadableQueuedFrameIsDroppedAndTheRestTakenIn) {
    ExpectError("Cannot read the plate frame");
    player->UnlockedPlates = {"00_Default"};
    // Names and frames may be mixed in the queue. The broken entry is neither reported nor kept,
    // and the other two keep their order.
    player->ToUnlockPlates = {"{not a frame", "04_Taxi", kMarch};

    EXPECT_THAT(PopupPlateSelection::TakeInQueued(*player), ElementsAre("04_Taxi", "107_Stake"));
    EXPECT_THAT(player->UnlockedPlates, ElementsAre("00_Default", "04_Taxi", kMarch));
}

TEST_F(Plates, ExpiredFramesAreDroppedWhenTheListOpens) {
    player->UnlockedPlates = {"00_Default", kLastYear, "04_Taxi"};
    PopupPlateSelection::DropExpiredFrames(*player);
    EXPECT_THAT(player->UnlockedPlates, ElementsAre("00_Default", "04_Taxi"));
}

TEST_F(Plates, ListFramesFirstThenOwnedAndSecretOnesOnlyOnceOwned) {
    // The frame is last in the profile and "00_Default" third, so the order expected below cannot
    // come from the order in which the plates are held.
    player->UnlockedPlates = {"04_Taxi", "38_Muscle", "00_Default", kMarch};
    std::vector<std::string> order = PopupPlateSelection::DisplayOrder(*player);

    // Stops the test on a shorter list, where begin() + 4 would run past the end.
    ASSERT_GE(order.size(), 4u);
    EXPECT_THAT(std::vector(order.begin(), order.begin() + 4),
                ElementsAre("107_Stake", "00_Default", "04_Taxi", "38_Muscle"));
    EXPECT_EQ(std::ranges::count(order, "04_Taxi"), 1);
    EXPECT_THAT(order, Not(Contains("01_Developer")));
    // The list carries the frame's name and not its stored text.
    EXPECT_THAT(order, Not(Contains(kMarch)));

    // One frame and three owned plates fill the places 0 to 3, so a secret plate that is now owned
    // belongs at 4, after them.
    player->UnlockedPlates.push_back("01_Developer");
    order = PopupPlateSelection::DisplayOrder(*player);
    // Owned plates come by group, and the secret one is in the group after the skins' plates.
    EXPECT_EQ(std::ranges::find(order, "01_Developer") - order.begin(), 4);
}

// A name that no design carries is drawn as the default plate.
TEST_F(Plates, EveryPlateOnOfferHasItsDesign) {
    std::vector<std::string> names;
    for (const PopupPlateSelection::PlateDef& frame : PopupPlateSelection::Frames()) {
        names.push_back(frame.name);
    }
    for (const auto& group : PopupPlateSelection::PlateSortingOrder()) {
        for (const PopupPlateSelection::PlateDef& plate : group) {
            names.push_back(plate.name);
        }
    }
    // Frames and plates are gathered first and then checked with EXPECT, so one run names each
    // missing design.
    for (const std::string& name : names) {
        EXPECT_TRUE(MappedResourceMap::Exists("NamePlate", name)) << name;
    }
}

}  // namespace
}  // namespace vt
