#include <gmock/gmock.h>

#include "events/SpeedHunterConfig.h"
#include "framework/popups/PopupSpecialReward.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/TopBarUI.h"
#include "platform/ui/graphics/Text.h"
#include "shop/EnergyConfig.h"
#include "tests/support/RewardsTest.h"

namespace vt {
namespace {

using testing::ElementsAre;

class TopBar : public RewardsTest {
protected:
    static std::vector<std::string> ShownCounters() {
        std::vector<std::string> names;
        for (const Node* counter : NodeAt("Counters")->Children()) {
            if (counter->IsActive()) {
                names.push_back(counter->Name());
            }
        }
        return names;
    }
};

TEST_F(TopBar, EachPageHasItsCounters) {
    EXPECT_THAT(ShownCounters(), ElementsAre("Energy", "Gems", "Coins"));
    bar->SnapChanged("ChallengePage");
    EXPECT_THAT(ShownCounters(), ElementsAre("Tickets", "Gems", "Coins"));
    bar->SnapChanged("ShopPage");
    EXPECT_THAT(ShownCounters(), ElementsAre("Gems", "CouponSCar", "CouponCar", "Snippets"));

    // The lobby chooses its first page before it binds the bar.
    bar->Unassign();
    player->_HighestLeague = Game::settings().PartCouponUnlock;
    bar->SnapChangedNotReAssign("ShopPage");
    bar->Assign(player);
    EXPECT_THAT(ShownCounters(), testing::Contains("CouponPart"));
}

TEST_F(TopBar, APopupMayShowAnyCurrencyAboveItself) {
    player->RefundToken = 1234;
    ShowPopup<PopupSpecialReward>(UniAmount::Currency(UniIDs::Energy, 1));
    bar->CurrentContext = {UniAmount::Currency(UniIDs::RefundToken, 0), UniAmount::Currency(UniIDs::SoftCurrency, 0)};
    bar->SpecialCanvasMode(true);
    bar->ReAssign();
    RunSeconds(1);
    EXPECT_THAT(NodeAt("Counters")->GetAllInChildren<Text>(),
                testing::Contains(testing::Truly([](Ref<Text> label) { return label->GetText() == "1,234"; })));

    Tap("Counters/Coins");
    RunSeconds(1);
    EXPECT_FALSE(PopupSystem::ShowingPopup());
}

TEST_F(TopBar, EnergyAndTicketsComeBackWhileItIsShown) {
    const GameSettings& settings = Game::settings();
    player->Energy = 29;
    player->SpeedHunterTicket = 0;
    RunSeconds(1.1f);
    EXPECT_EQ(bar->Energy->GetText(), "29/30");
    EXPECT_TRUE(bar->EnergyTime->GetNode().IsActive());

    AdvanceClock(TimeSpan::FromMinutes(settings.EnergyConfig->MinutesPerEnergy + 1));
    RunSeconds(1.1f);
    EXPECT_EQ(bar->Energy->GetText(), "30/30");
    EXPECT_FALSE(bar->EnergyTime->GetNode().IsActive());

    AdvanceClock(TimeSpan::FromHours(10 * settings.SpeedHunterConfig->HoursPerSpeedHunterTicket));
    bar->SnapChanged("ChallengePage");
    EXPECT_EQ(bar->SpeedHunterTicketText->GetText(), "3/3");
}

}  // namespace
}  // namespace vt
