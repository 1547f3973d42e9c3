#include <map>
#include <utility>

#include "framework/localization/Lang.h"
#include "game/profile/Card.h"
#include "garage/BlueprintData.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSection.h"
#include "garage/parts/views/PartWidget.h"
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
        player->NParts = {std::make_shared<PartInstance>(PartInstance{.ID = 1, .DefID = "Tire_T4_0A"})};
        player->NPartsID = 2;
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

    /// Opens the panel of the player's one part, which the car does not have yet, and gives its action's label.
    Text& InstallLabel() {
        PopupCardDetails& details = *Singleton<PopupCardDetails>::Instance();
        details.Swiping->ScrollTo(details.Swiping->pages.at(kPartsPage), 0, true);
        RunSeconds(1);
        Tap(details.PartsAvaiable->Items().at(0)->GetNode());
        RunSeconds(1);
        EXPECT_TRUE(details.PartWidget->ActionButton->IsActiveInTree());
        return *details.PartWidget->ActionButtonText;
    }

    static constexpr int kPartsPage = 2;
};

// The buttons are a line high: a label may shrink to fit, but a second line would fill the button to its edges.
TEST_P(CarDetailsLabels, TheLevelUpgradeAndRankButtonsReadOnOneLine) {
    for (const auto& [page, button] : {std::pair<int, Button>{0, &PopupCardDetails::ButtonLevelUp},
                                       {0, &PopupCardDetails::ButtonLevelMax},
                                       {1, &PopupCardDetails::ButtonUpgrade},
                                       {3, &PopupCardDetails::ButtonRankUp}}) {
        Text& label = LabelOn(page, button);
        EXPECT_EQ(label.Typeset().lineCount, 1) << label.GetText();
        EXPECT_FALSE(label.Overflows()) << label.GetText();
    }
}

// Each of the car's actions has its own word, or the player could not tell them apart: upgrading the car is not
// installing a part.
TEST_P(CarDetailsLabels, EachActionOnTheCarHasItsOwnWord) {
    const std::pair<std::string_view, std::string> labels[] = {
        {"level up", LabelOn(0, &PopupCardDetails::ButtonLevelUp).GetText()},
        {"level up as far as the coins go", LabelOn(0, &PopupCardDetails::ButtonLevelMax).GetText()},
        {"upgrade", LabelOn(1, &PopupCardDetails::ButtonUpgrade).GetText()},
        {"rank up", LabelOn(3, &PopupCardDetails::ButtonRankUp).GetText()},
        {"install a part", InstallLabel().GetText()},
    };
    std::map<std::string, std::string_view> actionReading;
    for (const auto& [action, label] : labels) {
        const auto [other, isOwn] = actionReading.try_emplace(label, action);
        EXPECT_TRUE(isOwn) << action << " and " << other->second << " both read " << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CarDetailsLabels, testing::ValuesIn(EnumValues<Lang>()),
                         [](const testing::TestParamInfo<Lang>& info) { return EnumName(info.param); });

}  // namespace
}  // namespace vt
