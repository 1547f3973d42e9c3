/*
 * Checks the chest shown on a popup's stage: that it is loaded once and shared through
 * CurrentlyLoadedItem, that each showing plays its opening afresh, and that a flick turns it for a
 * while. Request starts the loading as a routine, so time has to run before the chest can be used.
 */
#include "lobby/ChestViewItem.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/RawImage.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using enum ChestViewItem::AnimControls;

class ChestViewItemTest : public GameTest {
protected:
    void Request() {
        game->StartRoutine(ChestViewItem::Prepare("Gift", stage, DropIntoChestOpening, popup->Get<Canvas>(),
                                                  /*unlocked=*/true, /*spinning=*/false));
    }

    Ref<Node> popup = Spawn("{Canvas: {}, children: [{name: Stage, RawImage: {}}, {name: Loading, active: false}]}");
    Ref<Rect> stage = popup->Find("Stage")->Get<Rect>();
};

TEST_F(ChestViewItemTest, LoadsOnceAndOpensAgainForEachReveal) {
    ChestViewItem::LoadingUI = popup->Find("Loading");
    Request();
    // The second request comes before any time has run, and must still not load a second chest;
    // the search at the end finds just one.
    Request();
    RunSeconds(0.5f);
    const Ref<ChestViewItem> chest = ChestViewItem::CurrentlyLoadedItem;
    EXPECT_FALSE(ChestViewItem::LoadingUI->IsActive());
    EXPECT_TRUE(stage->GetNode().Get<RawImage>()->GetTexture());
    EXPECT_FALSE(chest->ReadyToShowCard(true));
    RunSeconds(1);
    EXPECT_TRUE(chest->ReadyToShowCard(true));

    chest->Hide();
    Request();
    // Showing the chest again has to start its wait anew: not ready after half a second, ready
    // after one and a half.
    chest->Show(stage, DropIntoChestOpening, true, false);
    RunSeconds(0.5f);
    EXPECT_FALSE(chest->ReadyToShowCard(true));
    RunSeconds(1);
    EXPECT_TRUE(chest->ReadyToShowCard(true));
    EXPECT_EQ(Scene::FindAll<ChestViewItem>(Search::All), std::vector{chest});
}

TEST_F(ChestViewItemTest, AFlickSpinsOnAndDiesDown) {
    Request();
    RunSeconds(1);
    ChestViewItem& chest = *ChestViewItem::CurrentlyLoadedItem;
    const auto turnsWithin = [&](float seconds) {
        const Quat before = chest.rotation->LocalRotation();
        RunSeconds(seconds);
        return chest.rotation->LocalRotation() != before;
    };

    EXPECT_FALSE(turnsWithin(1));
    chest.Rotate(100);
    EXPECT_TRUE(turnsWithin(5));
    EXPECT_FALSE(turnsWithin(1));
}

}  // namespace
}  // namespace vt
