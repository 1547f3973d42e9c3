/*
 * Sends the player from the lobby's main page to each shop target in turn, then checks where the
 * shop's scroll view comes to rest and which popup is open. All cases share one lobby and one
 * shop, so every round first hides the popups and swipes back to the main page; otherwise a target
 * could pass on what the round before it left behind.
 */
#include <gmock/gmock.h>

#include "framework/component/Singleton.h"
#include "framework/popups/PopupSystem.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "progress/TaskSettings.h"
#include "shop/offers/PopupSnippetShop.h"
#include "shop/packs/GachaItem.h"
#include "shop/page/ShopUI.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

class TaskGoTo : public LobbyTest {
protected:
    TaskGoTo() { EnterLobby(); }

    static ShopUI& Shop() { return *Singleton<ShopUI>::Instance(); }

    /// How far below the top of the shop's view a section's top lies.
    static float LeadOf(const Rect& section) {
        const Node& view = Shop().scroll->GetNode();
        // Both boxes are taken in the view's space, where y grows upward: a view top at 324 and a
        // section top at 300 give 24, and a section above the view's top gives a negative lead.
        return view.Get<Rect>()->BoxIn(view).max.y - section.BoxIn(view).max.y;
    }

    static bool IsSnippetShopOpen() { return Singleton<PopupSnippetShop>::Instance()->popup.canvas->IsEnabled(); }
};

}  // namespace

TEST_F(TaskGoTo, EachShopTargetBringsItsSectionToTheTopAndOpensOnlyItsOwnPopup) {
    struct Case {
        std::string_view target;
        Rect* section;  ///< none: the page's top
        bool opensSnippetShop;
    };
    ShopUI& shop = Shop();
    const Case cases[] = {
        {"GoTo_Shop", nullptr, false},
        {"GoTo_CarGacha", shop.BasicCarGacha->GetNode().Get<Rect>().Get(), false},
        {"GoTo_SnippetShop", shop.BasicCarGacha->GetNode().Get<Rect>().Get(), true},
        {"GoTo_PartGacha", shop.BasicPartGacha->GetNode().Get<Rect>().Get(), false},
        {"GoTo_CoinShop", shop.scSection.Get(), false},
        {"GoTo_GemShop", shop.hcSection.Get(), false},
    };
    for (const auto& [target, section, opensSnippetShop] : cases) {
        PopupSystem::HideAll();
        swiper->ScrollTo("MainPage");
        RunSeconds(1.5f);

        ASSERT_TRUE(TaskSettings::GoTo(target));
        RunSeconds(1.5f);
        EXPECT_EQ(swiper->SnappedPageName(), "ShopPage") << target;
        if (section) {
            EXPECT_NEAR(LeadOf(*section), 24, 1) << target;
        } else {
            EXPECT_FLOAT_EQ(shop.scroll->Position().y, 1) << target;
        }
        EXPECT_EQ(IsSnippetShopOpen(), opensSnippetShop) << target;
        // ShowingPopup is not tied to one popup, so false here also rules out a popup other than
        // the snippet shop.
        EXPECT_EQ(PopupSystem::ShowingPopup(), opensSnippetShop) << target;
    }
}

}  // namespace vt
