/*
 * Runs the shop page inside a simulated lobby and checks what its rows show and what each purchase
 * takes from the player. Tests change the player, the configuration or the store directly, then
 * redraw or run frames before they read the widgets, because the page and its popups are
 * singletons that outlive a single step. The fixture enters the lobby in its constructor, so a
 * test body starts with the page already built. Anything that has to be in place before the page
 * is built therefore needs a fixture of its own, as the one with a product missing from the store
 * has.
 */
#include <gmock/gmock.h>

#include "desktop/phone/SimulatedPhone.h"
#include "events/RewardSummaryItem.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupStreamlining.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniIDs.h"
#include "game/localdata/LowImportantData.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "garage/parts/views/PartItem.h"
#include "garage/reveal/PopupRevealCard.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "shop/PopupSubscription.h"
#include "shop/ShopConfig.h"
#include "shop/exchange/PopupCurrencyConversion.h"
#include "shop/packs/GachaItem.h"
#include "shop/page/ShopUI.h"
#include "shop/payment/PopupCNPayment.h"
#include "shop/purchases/IAPImplementation.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/LoggedErrors.h"

namespace vt {
namespace {

constexpr const char* kGems = "ShopPage/List/Rows/Sections/Gems/Grid";

class ShopPage : public LobbyTest {
protected:
    ShopPage() { EnterLobby("ShopPage"); }

    // Dereferences the singleton without a check, so it and the two pack helpers may be used only
    // once EnterLobby has put the page in the scene.
    static ShopUI& Shop() { return *Singleton<ShopUI>::Instance(); }
    static GachaItem& CarPack() { return *Shop().BasicCarGacha; }
    static GachaItem& PartPack() { return *Shop().BasicPartGacha; }

    // A row counts only when its parents are active too, so packs inside a hidden section are left
    // out. Empty references are skipped.
    static int ShownGemRows() {
        return static_cast<int>(std::ranges::count_if(
            Shop().hcItems, [](const Ref<ShopHCItem>& row) { return row && row->GetNode().IsActiveInTree(); }));
    }

    // A popup without an instance counts as closed, so a negative expectation also holds when the
    // popup was never created. A positive one needs the canvas to be enabled, not just the object
    // to exist.
    template <class Popup>
    static bool IsOpen() {
        const Ref<Popup> view = Singleton<Popup>::Instance();
        return view && view->popup.canvas->IsEnabled();
    }

    // Appends to the parts the player already has, all made from the first definition of the set.
    // No draw or payment is involved, so the storage can be brought past its limit.
    void GiveParts(int count) const {
        const Ref<PartDefinition> definition = Game::settings().PartsConfig->Set.front();
        for (int i = 0; i < count; ++i) {
            player->NParts.push_back(definition->CreateInstanceNoID());
        }
    }
};

}  // namespace

TEST_F(ShopPage, ShowsTheFirstThreeGemPacksUntilTheGemShopOpens) {
    EXPECT_EQ(ShownGemRows(), 3);

    player->DidIAP = true;
    // The flag is set on the player behind the page's back, so the rows have to be drawn again
    // before they are counted.
    Redraw();
    EXPECT_EQ(ShownGemRows(), 6);
    EXPECT_TRUE(IsShown(std::string(kGems) + "/Pack"));
}

TEST_F(ShopPage, AGemPacksBadgeShowsTheBonusThatTheNextPurchaseBrings) {
    // The first pack gives no bonus after the first purchase, the second gives 30.
    player->FTIAPDeals = {HCTier::Tier1, HCTier::Tier2};
    // Tier1 and Tier2 are listed in FTIAPDeals, so their rows fall back to the ordinary bonus. The
    // third pack's tier is not listed, and its row still promises the first-time bonus.
    Redraw();
    const ShopHCItem& first = *Shop().hcItems.at(0);
    const ShopHCItem& second = *Shop().hcItems.at(1);
    const ShopHCItem& third = *Shop().hcItems.at(2);

    // With no bonus to announce, the whole badge goes away instead of showing a zero.
    EXPECT_FALSE(first.Badge->IsActive());
    EXPECT_TRUE(second.Badge->IsActive() && second.OtherBonus->IsActive() && !second.FirstTimeBonus->IsActive());
    EXPECT_EQ(second.BonusText->GetNode().Get<Text>()->GetText(), "+30");
    EXPECT_TRUE(third.FirstTimeBonus->IsActive());
    EXPECT_EQ(third.BonusText->GetNode().Get<Text>()->GetText(), "+680");
}

TEST_F(ShopPage, ACoinAmountTakesThePictureOfTheLastExchangeThatGivesNoMore) {
    struct Case {
        int64_t coins;
        const char* tier;
    };
    // 4500 and 19999 both give the second picture, so an amount between two exchanges keeps the
    // lower one's picture. A million shows that the third has no upper end in reach.
    for (const auto [coins, tier] :
         {Case{10, "SC_Tier1"}, Case{4500, "SC_Tier2"}, Case{19999, "SC_Tier2"}, Case{1'000'000, "SC_Tier3"}}) {
        EXPECT_EQ(ShopSCItem::GetSCTier(coins), tier) << coins;
    }
}

TEST_F(ShopPage, APackPaidWithGemsThatTheyDoNotCoverSpendsNothing) {
    player->HardCurrency = 299;
    CarPack().BuyByGems();
    // The popup is looked at a few frames later, and the closed reveal popup shows that no draw
    // was started beside the refusal.
    RunFrames(3);

    EXPECT_EQ(player->HardCurrency, 299);
    EXPECT_TRUE(IsOpen<PopupNotEnoughHC>());
    EXPECT_FALSE(IsOpen<PopupRevealCard>());
}

TEST_F(ShopPage, APartPackPaidDirectlyMayFillTheStorageButNotOverfillIt) {
    // The count before the draw decides. With limit + 1 parts the coupon is refused and stays at
    // 2; with exactly limit parts the draw goes through, takes one coupon and leaves limit + 1
    // parts. The sizes expected here also rely on a player who starts without parts.
    const int32_t limit = Game::settings().PartsConfig->MaxPartStorage;
    player->CouponPart = 2;
    GiveParts(limit + 1);
    PartPack().BuyByCoupons();
    EXPECT_EQ(player->CouponPart, 2);
    EXPECT_EQ(std::ssize(player->NParts), limit + 1);

    // Removing a single part is the only change between the two attempts, so the storage count
    // alone turns the refusal into a purchase.
    player->NParts.pop_back();
    PartPack().BuyByCoupons();
    EXPECT_EQ(player->CouponPart, 1);
    EXPECT_EQ(std::ssize(player->NParts), limit + 1);
}

TEST_F(ShopPage, TicketsThatFallShortOfTenDrawsAreCoveredByGemsInProportion) {
    struct Case {
        int64_t tickets;
        int32_t gems;
    };
    const GachaConfig& pack = *CarPack().AssignedTo();
    // Each missing ticket costs 270 gems: 7 tickets leave 3 of ten to cover, 3 * 270 = 810, and 3
    // tickets leave 7, 7 * 270 = 1890.
    for (const auto [tickets, gems] : {Case{7, 810}, Case{3, 1890}}) {
        player->CouponCar = tickets;
        CarPack().BuyByCouponsMulti();
        RunFrames();

        const Streamlining request = Singleton<PopupStreamlining>::Instance()->AssignedTo();
        // The request splits the price in two: Cost holds the tickets the player does have,
        // Missing the rest, and CoverCost the gems that stand in for that rest.
        EXPECT_EQ(request.Cost->amount, tickets);
        EXPECT_EQ(request.Missing.amount, pack.MultiAltPrice.amount - tickets);
        EXPECT_EQ(request.CoverCost.amount, gems);
        EXPECT_EQ(player->CouponCar, tickets) << "nothing is spent before the player confirms";
    }
}

TEST_F(ShopPage, APartRowThatShowsEveryTypeKeepsItsTiles) {
    // Only the types on show are left to choose from.
    PartsConfig& parts = *Game::settings().PartsConfig;
    std::vector<std::string_view> shown;
    for (const Ref<PartItem>& tile : PartPack().PartsRankA) {
        shown.push_back(tile->AssignedTo()->GetDefinitionType());
    }
    // Drops the definitions whose type is not among the tiles, so the switch below finds no type
    // that is not on show already. The types are collected first because the set is changed in
    // place.
    std::erase_if(parts.Set, [&](const Ref<PartDefinition>& definition) {
        return std::ranges::find(shown, definition->GetDefinitionType()) == shown.end();
    });

    // Kept to compare the tile's definition itself, so even another part of the same type would
    // fail the test.
    const auto before = PartPack().PartsRankA.front()->AssignedTo();
    PartPack().SwitchPartRankA(0);
    EXPECT_EQ(PartPack().PartsRankA.front()->AssignedTo(), before);
}

TEST_F(ShopPage, AnExchangeSpendsExactlyItsCostAndOneGemShortLeadsToTheGemPacks) {
    const Ref<CurrencyExchangeConfig> exchange = Game::settings().ShopConfig->SCs.front();
    PopupCurrencyConversion& popup = *Singleton<PopupCurrencyConversion>::Instance();
    int bought = 0;
    // The popup is one shared instance that keeps its BuyAction, so the action is set anew at each
    // opening, before the exchange is assigned and the popup shown.
    const auto open = [&](std::function<void()> buyAction) {
        popup.BuyAction = std::move(buyAction);
        popup.Assign(exchange);
        popup.popup.Show();
        RunFrames();
    };

    // The balance equals the cost exactly, the lowest one that still pays. It has to end at 0,
    // with the action run once.
    player->HardCurrency = exchange->Cost.amount;
    open([&] { ++bought; });
    popup.OnBuy();
    EXPECT_EQ(player->HardCurrency, 0);
    EXPECT_EQ(player->SoftCurrency, exchange->Reward.amount);
    EXPECT_EQ(bought, 1);

    // A coin row clears the action of an earlier opener.
    player->HardCurrency = exchange->Cost.amount - 1;
    // An empty action replaces the counting one. If the earlier action were still held and run,
    // bought would rise to 2.
    open({});
    popup.OnBuy();
    RunFrames(3);
    EXPECT_EQ(player->HardCurrency, exchange->Cost.amount - 1);
    EXPECT_EQ(bought, 1);
    ASSERT_TRUE(IsOpen<PopupNotEnoughHC>());

    // Moves away from the shop first, so that ending up on ShopPage can only be the work of OnGo.
    swiper->ScrollTo("MainPage", -1);
    RunSeconds(1);
    Singleton<PopupNotEnoughHC>::Instance()->OnGo();
    RunSeconds(2);
    EXPECT_EQ(swiper->SnappedPageName(), "ShopPage");
    EXPECT_FALSE(IsOpen<PopupNotEnoughHC>());
}

TEST_F(ShopPage, APaymentMethodThatIsNotOfferedIsNeverUsed) {
    struct Case {
        int32_t stored;
        bool isWechatOffered;
        std::optional<PopupCNPayment::Method> used;
    };
    using Method = PopupCNPayment::Method;
    // Stored 0 stands for Wechat and gives way to Alipay when Wechat is not offered. Stored 1 is
    // Alipay with or without that offer. Stored 2 yields no method at all, even though both could
    // be used.
    for (const auto [stored, isWechatOffered, used] :
         {Case{0, true, Method::Wechat}, Case{0, false, Method::Alipay}, Case{1, true, Method::Alipay},
          Case{1, false, Method::Alipay}, Case{2, true, std::nullopt}}) {
        Game::lowImportantData->CNPaymentMethod = stored;
        Game::settings().WechatPayment = isWechatOffered;
        EXPECT_EQ(PopupCNPayment::ChosenMethod(), used) << stored << isWechatOffered;
    }
}

}  // namespace vt

namespace vt {
namespace {

// Members are initialised before the constructor body runs, so the phone is installed and the shop
// configuration bound by the time a product is taken out of the store.
class ShopWithoutAProduct : public LobbyTest {
protected:
    ShopWithoutAProduct() {
        // Has to come before EnterLobby, which builds the page. The product at index 1 belongs to
        // the row that the test reads at the same index.
        phone.store.unknown.insert(shop.HCs[1]->mainID());
        EnterLobby("ShopPage");
    }

    SimulatedPhone& phone = SimulatedPhone::Install();
    const ShopConfig& shop = *Game::settings().ShopConfig;
};

}  // namespace

TEST_F(ShopWithoutAProduct, APackThatTheStoreDoesNotKnowHasNoPriceAndStartsNoPurchase) {
    const ShopHCItem& known = *Singleton<ShopUI>::Instance()->hcItems.at(0);
    ShopHCItem& unknown = *Singleton<ShopUI>::Instance()->hcItems.at(1);
    EXPECT_EQ(known.PriceText->GetText(), "$0.99");
    EXPECT_EQ(unknown.PriceText->GetText(), "");

    // The expected error is announced before the call that logs it. The first row's price shows
    // that only the one product is affected.
    ExpectError("Can't start purchase because of missing product");
    unknown.OnBuy();
    RunFrames(3);
    EXPECT_FALSE(Singleton<PopupCNPayment>::Instance()->popup.canvas->IsEnabled());
}

}  // namespace vt

namespace vt {

TEST_F(ShopPage, TheRacerPassRefusesWhileAPaymentRunsAndClosingItLeadsNowhere) {
    player->TrophyHuntWeek = 2702;
    Game::iap->SetPurchaseInProgress(true);
    // The same call is made twice, and only the payment flag differs: while it is set nothing
    // opens, and once it is cleared the popup appears.
    Shop().OnSubscription();
    RunFrames(3);
    EXPECT_FALSE(IsOpen<PopupSubscription>());

    Game::iap->SetPurchaseInProgress(false);
    Shop().OnSubscription();
    RunFrames(3);
    ASSERT_TRUE(IsOpen<PopupSubscription>());

    // A payment that starts meanwhile holds the popup open.
    Game::iap->SetPurchaseInProgress(true);
    Singleton<PopupSubscription>::Instance()->BuyOneWeek();
    RunFrames(3);
    EXPECT_TRUE(IsOpen<PopupSubscription>());
    // The popup staying open is not enough, so this also checks that the refused purchase granted
    // no week.
    EXPECT_EQ(player->TrophyHuntSingleWeek, 0u);
}

}  // namespace vt

namespace vt {

TEST_F(ShopPage, ASectionThatIsScrolledToComesToTheTopOfThePage) {
    ShopUI& shop = Shop();
    const Node& view = shop.scroll->GetNode();
    // Gap between the top edge of the view and that of the section, both measured in the view's
    // own box, where y grows upwards. A section lying flush with the top would give 0, and the
    // page keeps 24.
    const auto lead = [&](const Rect& section) {
        return view.Get<Rect>()->BoxIn(view).max.y - section.BoxIn(view).max.y;
    };

    // Position 0 is the bottom of the page and 1 the top, so the first scroll starts from a known
    // end and the second from where the first one stopped.
    shop.scroll->SetVerticalPosition(0);
    RunFrames(3);
    shop.ScrollToSC();
    RunSeconds(1.5f);
    EXPECT_NEAR(lead(*shop.scSection), 24, 1);

    shop.ScrollToHC();
    RunSeconds(1.5f);
    EXPECT_NEAR(lead(*shop.hcSection), 24, 1);
}

TEST_F(ShopPage, TheCarDetailsLeadOnlyToACarThatAShownPackHolds) {
    // Without the basic car pack, only the featured packs hold cars.
    const Ref<GachaConfig> basic = CarPack().Config;
    // Only the pack's configuration is taken away. It is kept in basic, because the second half of
    // the test puts it back.
    CarPack().Config = {};
    Redraw();
    const auto cars = EnumValues<MetaGame::ECard>();
    // Picks a car that no remaining pack gives and the player does not own. An owned car or the
    // COMINGSOON entry would not stand for a car that can still be won.
    const auto nowhere = std::ranges::find_if(cars, [&](MetaGame::ECard car) {
        return car != MetaGame::ECard::COMINGSOON && !Shop().CanGetCar(car) && !player->HasCard(car);
    });
    ASSERT_NE(nowhere, cars.end());
    PopupCardDetails& details = *Singleton<PopupCardDetails>::Instance();

    ShowPopup<PopupCardDetails>(player->GetOwnedOrNewCard(*nowhere));
    RunFrames(3);
    // Though OnGoToShop is called directly, the popup has to stay, since there is no pack to lead
    // to.
    EXPECT_TRUE(details.IsHidden);
    details.OnGoToShop();
    RunFrames(3);
    EXPECT_TRUE(PopupSystem::ShowingPopup()) << "the car is in no pack of the shop";

    PopupSystem::HideAll();
    CarPack().Config = basic;
    Redraw();
    EXPECT_TRUE(Shop().CanGetCar(*nowhere)) << "the basic pack holds every car";
    // Starts at the very top, so that any scrolling towards the pack shows as a position below 1.
    Shop().scroll->SetVerticalPosition(1);
    ShowPopup<PopupCardDetails>(player->GetOwnedOrNewCard(*nowhere));
    RunFrames(3);
    EXPECT_FALSE(details.IsHidden);
    details.OnGoToShop();
    RunSeconds(1.5f);
    EXPECT_FALSE(PopupSystem::ShowingPopup());
    EXPECT_LT(Shop().scroll->Position().y, 1) << "the page scrolls down to its top car pack";
}

TEST_F(ShopPage, TheSponsorPassOfferSumsWhatItsTrackGivesInTheWeek) {
    // Folds a hidden line and its text into one value, so a stale count on an inactive line cannot
    // pass for a shown one.
    const auto countOf = [](const RewardSummaryItem& line) {
        return line.GetNode().IsActive() ? line.Count->GetText() : std::string("hidden");
    };
    Shop().OnSubscription();
    RunFrames(3);
    PopupSubscription& offer = *Singleton<PopupSubscription>::Instance();
    // The first ladder's sponsor gems are 30 on steps 1, 6, 11 and 16, but the first step offers the plate instead
    // until it is won. Its coins are 850 + 1100 + 1350 + 1600.
    EXPECT_EQ(countOf(*offer.Rewards.at(0)), "x90");
    EXPECT_EQ(countOf(*offer.Rewards.at(1)), "x4900");

    // A claim beyond the current week counts the plate as won, so the first step gives its 30 gems
    // again: 4 * 30 = 120, where the other three steps alone gave 90.
    player->SponsorPlateClaim = player->TrophyHuntWeek + 1;
    // Assigning the offer it already holds makes the popup work out its lines again.
    offer.Assign(offer.AssignedTo());
    EXPECT_EQ(countOf(*offer.Rewards.at(0)), "x120");

    RewardSummaryItem& line = *offer.Rewards.at(1);
    // The line's Type selects which reward is summed. For a currency the track never gives, the
    // line is hidden instead of showing a zero.
    line.Type = UniAmount::Currency(UniIDs::Energy, 0);
    offer.Assign(offer.AssignedTo());
    EXPECT_EQ(countOf(line), "hidden") << "the sponsor track gives no energy";
}

}  // namespace vt
