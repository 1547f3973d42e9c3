#include <limits>

#include <gmock/gmock.h>

#include "events/SpeedHunterConfig.h"
#include "framework/popups/PopupSpecialReward.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/TopBarUI.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Text.h"
#include "shop/EnergyConfig.h"
#include "tests/support/RewardsTest.h"

namespace vt {
namespace {

using testing::ElementsAre;

constexpr int64_t kMostOf32Bits = std::numeric_limits<int32_t>::max();
constexpr int64_t kMostOf64Bits = std::numeric_limits<int64_t>::max();
/// The theme's smallest text: below it, a count is hard to read on a phone.
constexpr float kSmallestLegibleSize = 18;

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

// Each counter is as wide as its count needs, so that a count shrinks only when the bar is short of room, and even
// then is read whole, at a legible size and clear of its icon. A page's three counters hold a count of any size beside
// two of 32 bits; the shop's five hold a count of any size beside small coupon counts, or one of 32 bits beside
// four-figure ones.
TEST_F(TopBar, CountsKeepTheirSizeWhileThereIsRoomAndStayLegibleAtTheLargest) {
    struct Case {
        std::string page;
        int64_t gems, coins, coupons;
        bool roomy;  ///< every count fits at the bar's own size
    };
    player->_HighestLeague = Game::settings().PartCouponUnlock;
    for (const auto& [page, gems, coins, coupons, roomy] :
         {Case{"MainPage", 200'000, 5'000'000, 0, true}, Case{"ShopPage", 200'000, 0, 20, true},
          Case{"MainPage", kMostOf64Bits, kMostOf32Bits, 0, false},
          Case{"MainPage", kMostOf32Bits, kMostOf64Bits, 0, false},
          Case{"ChallengePage", kMostOf32Bits, kMostOf64Bits, 0, false}, Case{"ShopPage", kMostOf64Bits, 0, 99, false},
          Case{"ShopPage", kMostOf32Bits, 0, 9'999, false}}) {
        player->HardCurrency = gems;
        player->SoftCurrency = coins;
        player->CouponCar = player->CouponSCar = player->CouponPart = player->Snippet = coupons;
        player->SpeedHunterTicket = player->Energy = 30;
        bar->SnapChanged(page);
        RunFrames(2);

        for (const Node* counter : NodeAt("Counters")->Children()) {
            if (!counter->IsActive()) {
                continue;
            }
            Text& count = *counter->Find("Pill/Count")->Get<Text>();
            const std::string where = page + " " + counter->Name() + " " + count.GetText();
            EXPECT_FALSE(count.Overflows()) << where;
            EXPECT_GE(count.Typeset().size, roomy ? count.Style().size : kSmallestLegibleSize) << where;
            EXPECT_GE(count.GetRect().ScreenBox().min.x, counter->Find("Icon")->Get<Rect>()->ScreenBox().max.x)
                << where;
        }
    }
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
