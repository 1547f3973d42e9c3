/*
 * Checks the strip of tabs above swiped pages: how wide the tabs are, where they lie, how their
 * look changes between two pages and how a hidden page is left out. The fixture spawns a pager
 * with its strip and swiper. Most tests set the selected position directly, as a fraction if need
 * be, while the last one taps a tab and lets the swiper move the strip.
 */
#include <gmock/gmock.h>

#include "garage/PaginationHelper.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// A strip of 728 units over three pages.
class PageTabs : public GameTest {
protected:
    PageTabs() {
        // Setup makes the tabs, and the frame after it lets their layout settle before a test
        // measures them.
        strip->Setup();
        RunFrames();
    }

    std::vector<float> Widths() const {
        std::vector<float> widths;
        for (const Ref<PaginationPageUI>& tab : strip->items) {
            // Tabs of hidden pages are left out, so the result can be shorter than the list of
            // items.
            if (tab->GetNode().IsActive()) {
                widths.push_back(tab->GetNode().Get<Rect>()->Width());
            }
        }
        return widths;
    }

    Ref<Node> Piece(int tab, std::string_view path) const { return strip->items.at(tab)->GetNode().Find(path); }
    float Alpha(int tab, std::string_view path) const { return Piece(tab, path)->Get<CanvasGroup>()->alpha; }

    // Members are initialized in the order they are declared, and the two below look up their
    // nodes in this one, so it has to stay first.
    Ref<Node> pager = Spawn("{name: Pager, use: scenes/Pager, without: [Game]}");
    Ref<PaginationHelper> strip = pager->Find("Screen/Strip/Tabs")->Get<PaginationHelper>();
    Ref<HSnapSwiping> swiper = pager->Find("Screen/Swiper")->Get<HSnapSwiping>();
};

constexpr float kShare = 728 / 4.5f;  // three tabs and a half share

TEST_F(PageTabs, TheCurrentTabTakesTwoAndAHalfSharesAndAllLieEdgeToEdge) {
    strip->SetSelected(1);
    // The selected tab has 2.5 shares and the others one each, 4.5 together. A share is about
    // 161.8 units and the selected tab about 404.4.
    EXPECT_THAT(Widths(), Pointwise(FloatNear(0.01f), {kShare, 2.5f * kShare, kShare}));

    // The position is the middle of a tab: tab 1 begins after one share and reaches 1.25 shares to
    // either side of its middle, at 364.
    const auto middleOf = [&](int tab) { return strip->items[tab]->GetNode().Get<Rect>()->AnchoredPosition().x; };
    EXPECT_NEAR(middleOf(0), kShare / 2, 0.01f);
    EXPECT_NEAR(middleOf(1), kShare + 1.25f * kShare, 0.01f);
    EXPECT_NEAR(middleOf(2), 3.5f * kShare + kShare / 2, 0.01f);

    // Each tab knows its place, though all were made in one pass.
    EXPECT_THAT(
        (std::vector{Piece(0, "Left")->IsActive(), Piece(1, "Middle")->IsActive(), Piece(2, "Right")->IsActive()}),
        ElementsAre(true, true, true));
    EXPECT_FALSE(Piece(1, "Right")->IsActive());
    // The ends have no arrow pointing to where there is no page.
    EXPECT_FALSE(Piece(0, "Arrows/Left")->IsActive());
    EXPECT_FALSE(Piece(2, "Arrows/Right")->IsActive());
    EXPECT_TRUE(Piece(1, "Icon/Badge")->IsActive());
}

TEST_F(PageTabs, HalfWayTwoTabsShareTheLookAndTheSelectedPiecesArriveLate) {
    strip->SetSelected(0.5f);
    // Each of the two is half selected: 1 + 0.5 * 1.5 = 1.75 shares. The third keeps one, so the
    // sum is still 4.5.
    EXPECT_THAT(Widths(), Pointwise(FloatNear(0.01f), {1.75f * kShare, 1.75f * kShare, kShare}));
    for (const int tab : {0, 1}) {
        EXPECT_FLOAT_EQ(Piece(tab, "Icon")->Get<Image>()->GetColor().a, 0.5f);
        // The icon fades evenly, but these pieces follow the fourth power: 0.5 to the fourth is
        // 0.0625.
        EXPECT_FLOAT_EQ(Alpha(tab, "Selected"), 0.0625f);
        EXPECT_FLOAT_EQ(Alpha(tab, "Arrows"), 0.0625f);
    }
    EXPECT_FLOAT_EQ(Piece(2, "Plain")->Get<Image>()->GetColor().a, 1);
}

TEST_F(PageTabs, AHiddenPageClosesItsGapAndLeavesItsTabOut) {
    strip->SetPageVisible(1, false);
    EXPECT_FLOAT_EQ(pager->Find("Screen/Swiper/Pages/Paint")->Get<Rect>()->AnchoredPosition().x, 750);
    // The swiper's own record has to move along with the page, or snapping would aim at the place
    // it had before.
    EXPECT_FLOAT_EQ(swiper->pages[2].startingPosition.x, 750);

    strip->SetSelected(0);
    // With two tabs left the shares are 2.5 + 1 = 3.5, which gives 520 and 208 units.
    EXPECT_THAT(Widths(), Pointwise(FloatNear(0.01f), {2.5f * 728 / 3.5f, 728 / 3.5f}));
}

TEST_F(PageTabs, ATappedTabTakesThePagesThereAndTheStripFollowsThem) {
    strip->items[2]->OnTap();
    // Long enough for the pages to come to rest; nothing here sets the strip's selection itself.
    RunSeconds(1);
    EXPECT_EQ(swiper->SnappedPageName(), "Paint");
    EXPECT_THAT(Widths(), Pointwise(FloatNear(0.01f), {kShare, kShare, 2.5f * kShare}));
}

}  // namespace
}  // namespace vt
