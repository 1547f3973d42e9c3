#include <utility>

#include "framework/localization/Lang.h"
#include "game/profile/Card.h"
#include "garage/BlueprintData.h"
#include "garage/details/PopupCardDetails.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/reflect/Enum.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

/// A car's details, open in the lobby in one language, with the coins and blueprints that show its level and rank
/// buttons.
class CarDetailsLabels : public LobbyTest, public testing::WithParamInterface<Lang> {
protected:
    CarDetailsLabels() {
        player->Language = GetParam();
        Game::RefreshLanguage();
        player->SoftCurrency = 700;
        BlueprintData::AddAmount(player->Cards.front()->type, 2);
        EnterLobby();
        ShowPopup<PopupCardDetails>(player->Cards.front());
        RunSeconds(1);
    }

    using Button = Ref<Node> PopupCardDetails::*;

    /// Turns to the page and gives the button's label as it is set there.
    Text& LabelOn(int page, Button button) {
        PopupCardDetails& details = *Singleton<PopupCardDetails>::Instance();
        details.Swiping->ScrollTo(details.Swiping->pages.at(page), 0, true);
        RunSeconds(1);
        const Ref<Node>& node = details.*button;
        EXPECT_TRUE(node->IsActiveInTree()) << node->Path();
        return *node->Find("Label")->Get<Text>();
    }
};

// The buttons are a line high: a label may shrink to fit, but a second line would fill the button to its edges.
TEST_P(CarDetailsLabels, TheLevelAndRankButtonsReadOnOneLine) {
    for (const auto& [page, button] : {std::pair<int, Button>{0, &PopupCardDetails::ButtonLevelUp},
                                       {0, &PopupCardDetails::ButtonLevelMax},
                                       {3, &PopupCardDetails::ButtonRankUp}}) {
        Text& label = LabelOn(page, button);
        EXPECT_EQ(label.Typeset().lineCount, 1) << label.GetText();
        EXPECT_FALSE(label.Overflows()) << label.GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CarDetailsLabels, testing::ValuesIn(EnumValues<Lang>()),
                         [](const testing::TestParamInfo<Lang>& info) { return EnumName(info.param); });

}  // namespace
}  // namespace vt
