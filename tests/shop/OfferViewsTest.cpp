#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/phone/SimulatedPhone.h"
#include "events/SpeedStakeEventConfig.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CountdownUI.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/math/Box2.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "progress/SeasonData.h"
#include "progress/screens/TaskTabItem.h"
#include "shop/DailyDealTiers.h"
#include "shop/DailyDealsConfig.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/EnergyConfig.h"
#include "shop/GrowthFundSettings.h"
#include "shop/IdleState.h"
#include "shop/PiggyBankData.h"
#include "shop/PiggyBankSettings.h"
#include "shop/RechargeRecord.h"
#include "shop/ShopDealConfig.h"
#include "shop/SnippetOfferState.h"
#include "shop/StarterDealConfig.h"
#include "shop/offers/DealCardUI.h"
#include "shop/offers/DealItemGroup.h"
#include "shop/offers/GrowthFundStepItem.h"
#include "shop/offers/PopupDeals.h"
#include "shop/offers/PopupIdleSpeedup.h"
#include "shop/offers/PopupRecharge.h"
#include "shop/offers/PopupRechargeCard.h"
#include "shop/offers/PopupSnippetShop.h"
#include "shop/offers/ShopDealUI.h"
#include "shop/offers/SnippetShopItem.h"
#include "shop/offers/StarterDealUI.h"
#include "shop/purchases/IAPImplementation.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

UniAmount Gems(int32_t amount) {
    return UniAmount::Currency(UniIDs::HardCurrency, amount);
}

UniAmount Coins(int32_t amount) {
    return UniAmount::Currency(UniIDs::SoftCurrency, amount);
}

class OfferViews : public LobbyTest {
protected:
    OfferViews() {
        SetLeague(12);
        player->HardCurrency = 0;
    }

    void OpenRefill() {
        PopupRechargeCard::Open({ERechargeType::Energy, RewardedAdsManager::RewardType::RechargeCurrency});
        RunSeconds(1);
    }

    /// Runs a cover request, and gives what its completion was told.
    std::optional<bool> Cover(std::optional<UniAmount> cost, UniAmount coverCost) {
        std::optional<bool> told;
        PopupRechargeCard::Open({UniAmount::Currency("CouponSCar", 1), std::move(cost), std::move(coverCost),
                                 [&](bool success) { told = success; }});
        RunSeconds(1);
        Tap("PopupRechargeCard/Card/Body/Cover/Pay");
        RunSeconds(1);
        return told;
    }

    SimulatedPhone& phone = SimulatedPhone::Install();
    Window window{{.kind = Window::Kind::Offscreen}};
};

}  // namespace

TEST_F(OfferViews, ARefillWithNoGemPricesCostsNothingAndIsRefused) {
    Game::settings().EnergyConfig->RechargeSettings.GemsCosts.clear();
    player->HardCurrency = 100;
    player->Energy = 0;
    EnterLobby();

    OpenRefill();
    EXPECT_EQ(TextAt("PopupRechargeCard/Card/Body/Refill/ByGems/Buy/Label"), "0");
    Tap("PopupRechargeCard/Card/Body/Refill/ByGems/Buy");
    RunSeconds(1);
    EXPECT_EQ(player->HardCurrency, 100);
    EXPECT_EQ(player->Energy, 0);
}

TEST_F(OfferViews, TheDaysRefillsForGemsGetDearerUntilTheyRunOut) {
    player->HardCurrency = 200;
    player->Energy = 0;
    EnterLobby();

    // The prices of the settings: 20, 40 and 60 gems, for 15 energy each.
    for (const int64_t gemsLeft : {180, 140, 80, 80}) {
        OpenRefill();
        Tap("PopupRechargeCard/Card/Body/Refill/ByGems/Buy");
        RunSeconds(1);
        EXPECT_EQ(player->HardCurrency, gemsLeft);
    }
    EXPECT_EQ(player->Energy, 45);
}

TEST_F(OfferViews, ABoughtFundTrackOpensItsRewardsOnce) {
    player->Trophies = 280;  // the fifth league: the steps of leagues 2 to 5 are reached
    EnterLobby();
    Tap("MainPage/LeftBar/GrowthFund");
    RunSeconds(1);
    Tap("PopupGrowthFund/Card/Body/Tracks/Fund/Buy");
    const GrowthFundSettings& fund = *Game::settings().GrowthFundConfig;
    Game::iap->ProcessPurchase({.id = fund.Level1IAP.mainID()});
    RunSeconds(1);
    EXPECT_TRUE(IsShown("PopupGrowthFund/Card/Body/Tracks/Fund/Purchased"));
    EXPECT_FALSE(IsShown("PopupGrowthFund/Card/Body/Tracks/Fund/Buy"));

    // 110 + 115 + 120 + 125 on the bought track, and 10 + 10 + 10 + 15 on the free one.
    Tap("PopupGrowthFund/Card/Body/CollectAll");
    EXPECT_EQ(player->HardCurrency, 515);
    // Their summary comes over the fund, and going on from it closes both.
    RunSeconds(2);
    Tap("PopupRevealSummary/Card/Body/Continue");
    RunSeconds(1);
    Tap("MainPage/LeftBar/GrowthFund");
    RunSeconds(1);
    Tap("PopupGrowthFund/Card/Body/CollectAll");
    EXPECT_EQ(player->HardCurrency, 515);
}

TEST_F(OfferViews, AClaimedPassRewardIsMarkedOverItsPictureOrPlateAndOtherwiseOverItsWholeCell) {
    // A pass row whose free reward can show a plate across the top of its tile.
    const Ref<Node> row = Spawn(R"({Canvas: {}, children: [{name: Row, use: screens/events/bigevent/pass_step,
        GrowthFundStepItem: {Template: false},
        children: [{name: Free/Reward, UniAmountUI: {PlateParent: Plate},
                    children: [{name: Plate, Rect: {anchor: TopEdge, size: [120, 40], at: [0, -8]}}]}]}]})");
    GrowthFundStepItem& item = *row->GetInChildren<GrowthFundStepItem>();
    const Ref<Node> cell = item.Level0Claimed->Parent();
    const Ref<Node> reward = item.Level0Reward->GetNode();
    // Pressed, the tile shrinks for a moment; the mark is laid out as if it had not.
    reward->SetLocalScale(Vec3(0.9f));
    player->Event1 = 5;
    player->EventPassClaim0 = GamePlayer::SetBit(0, 0);

    struct Case {
        const char* reward;
        UniAmount amount;
        bool isEvent;
        Vec2 center;  ///< from the middle of the 150-unit cell
        Vec2 size;
    };
    // The tile is 128 across, and its picture 90 across, 8 above its middle; the plate 120 by 40, 8 below its top.
    for (const auto& [name, amount, isEvent, center, size] : {
             Case{"materials", UniAmount::Make(UniAmount::Type::EXPANDTO, "Materials", 20), true, {0, 8}, {90, 90}},
             Case{"gems", Gems(30), true, {0, 0}, {150, 150}},
             Case{"a plate", UniAmount::Make(UniAmount::Type::PLATE, "47_Hairpin", 1), true, {0, 36}, {120, 40}},
             Case{"the fund's materials",
                  UniAmount::Make(UniAmount::Type::EXPANDTO, "Materials", 20),
                  false,
                  {0, 0},
                  {150, 150}},
         }) {
        auto step = std::make_shared<GrowthFundStep>();
        step->IsEvent = isEvent;
        step->OtherRequirement = 1;
        step->Level0 = amount;
        step->Level1 = Gems(60);
        player->GFClaimed_L0 = GamePlayer::SetBit(0, static_cast<int32_t>(step->League));
        item.Assign(step);
        RunFrames();

        const Rect& mark = *item.Level0Claimed->Get<Rect>();
        const Vec2 at = Vec2(mark.GetNode().LocalPosition()) + mark.Box().Center() - cell->Get<Rect>()->Box().Center();
        EXPECT_TRUE(item.Level0Claimed->IsActive()) << name;
        EXPECT_NEAR(glm::distance(at, center), 0, 0.01f) << name;
        EXPECT_NEAR(glm::distance(mark.Size(), size), 0, 0.01f) << name;
    }
}

TEST_F(OfferViews, AFullPiggyBankIsSoldOnceAndTheNextTierOpens) {
    player->Trophies = 280;
    EnterLobby();
    ASSERT_FALSE(player->PiggyBanks.empty());
    player->PiggyBanks.front()->GemsCollected = 90;
    RunSeconds(1);
    Tap("MainPage/RightBar/PiggyBank");
    RunSeconds(1);
    Tap("PopupPiggyBank/Card/Body/Price/Buy");

    // The store delivers the first tier twice; the second finds the next tier on offer, and grants nothing.
    const std::string firstTier = Game::settings().PiggyBankSettings->Tiers[0].IAP.mainID();
    Game::iap->ProcessPurchase({.id = firstTier});
    Game::iap->ProcessPurchase({.id = firstTier});
    EXPECT_EQ(player->HardCurrency, 180);
    EXPECT_EQ(player->PiggyBanks.front()->Tier, 1);
    EXPECT_FALSE(player->PiggyBanks.front()->Bought);
}

TEST_F(OfferViews, TicketsAreRefilledFromTheirOwnDaysCount) {
    player->HardCurrency = 100;
    player->SpeedHunterTicket = 0;
    EnterLobby();

    PopupRechargeCard::Open({ERechargeType::SpeedHunter, RewardedAdsManager::RewardType::RechargeCurrency});
    RunSeconds(1);
    Tap("PopupRechargeCard/Card/Body/Refill/ByGems/Buy");
    RunSeconds(1);
    // Two tickets for the first price of the tickets' own list, 20 gems.
    EXPECT_EQ(player->SpeedHunterTicket, 2);
    EXPECT_EQ(player->HardCurrency, 80);
    EXPECT_EQ(RechargeRecord::Get(UniIDs::SpeedHunterTicket)->CBuyEByGems, 1);
    EXPECT_EQ(RechargeRecord::Get(UniIDs::Energy)->CBuyEByGems, 0);
}

TEST_F(OfferViews, ACoverInOneCurrencyMustAffordBothPricesTogether) {
    struct Case {
        int64_t held;
        std::optional<UniAmount> cost;
        UniAmount coverCost;
        bool succeeds;
        int64_t gemsLeft;
    };
    EnterLobby();
    for (const auto& [held, cost, coverCost, succeeds, gemsLeft] : {
             Case{100, Gems(60), Gems(60), false, 100},
             Case{120, Gems(60), Gems(60), true, 0},
             Case{60, std::nullopt, Gems(60), true, 0},
             Case{60, Coins(10), Gems(60), false, 60},
         }) {
        player->HardCurrency = held;
        player->SoftCurrency = 0;
        EXPECT_EQ(Cover(cost, coverCost), succeeds) << held;
        EXPECT_EQ(player->HardCurrency, gemsLeft) << held;
    }
}

TEST_F(OfferViews, APassIsNotBoughtAgainWhileAPaymentRuns) {
    EnterLobby();
    const DealCardConfig& monthly = *Game::settings().DealCardConfigs[1];
    ASSERT_EQ(monthly.Name(), "MonthlyCard");
    Tap("MainPage/LeftBar/CardDeals");
    RunSeconds(1);

    // A tap that slips past the busy mark starts nothing, so the payment that the store delivers is not booked as
    // one that this player started.
    Game::iap->SetPurchaseInProgress(true);
    NodeAt("PopupCards/Card/Body/List/Rows/Monthly")->Get<DealCardUI>()->OnBuy();
    Game::iap->ProcessPurchase({.id = monthly.IAP.mainID()});
    EXPECT_FLOAT_EQ(player->SpendingRMB, 0);
    RunSeconds(1);

    // What the pass grants, and then its day's share, show over the list, and going on closes both.
    const auto takeRewardsAndReopen = [&] {
        RunSeconds(2);
        Tap("PopupRevealSummary/Card/Body/Continue");
        RunSeconds(1);
        Tap("MainPage/LeftBar/CardDeals");
        RunSeconds(1);
    };
    takeRewardsAndReopen();
    Tap("PopupCards/Card/Body/List/Rows/Monthly/Footer/Claim");
    takeRewardsAndReopen();
    Tap("PopupCards/Card/Body/List/Rows/Monthly/Footer/TopUp");
    Game::iap->ProcessPurchase({.id = monthly.IAP.mainID()});
    EXPECT_FLOAT_EQ(player->SpendingRMB, 30);
    EXPECT_EQ(DealCardData::Get(player.get(), monthly.Name())->Count, 59);
}

// A conditioned pass whose passes are not all active offers to buy and says that its one reward is not for now: both
// buttons are on its row, side by side.
TEST_F(OfferViews, APassWaitingForOthersShowsItsBuyAndClaimedButtonsApart) {
    EnterLobby();
    Tap("MainPage/LeftBar/CardDeals");
    RunSeconds(1);

    const std::string footer = "PopupCards/Card/Body/List/Rows/Plate/Footer";
    ASSERT_TRUE(IsShown(footer + "/Buy"));
    ASSERT_TRUE(IsShown(footer + "/Claimed"));
    const Box2 buy = NodeAt(footer + "/Buy")->Get<Rect>()->ScreenBox();
    const Box2 claimed = NodeAt(footer + "/Claimed")->Get<Rect>()->ScreenBox();
    const Box2 row = NodeAt(footer)->Get<Rect>()->ScreenBox();
    EXPECT_FALSE(buy.Overlaps(claimed));
    for (const Box2& button : {buy, claimed}) {
        EXPECT_GE(button.min.x, row.min.x);
        EXPECT_LE(button.max.x, row.max.x);
    }
}

TEST_F(OfferViews, ADealGroupCountsDownOnlyForAPeriodItKnows) {
    EnterLobby();
    PopupDeals::OpenPopup();
    RunSeconds(1);
    DealItemGroup& group = *Singleton<PopupDeals>::Instance()->items.at(0);
    const auto countdownShows = [&] { return group.CountDown->GetNode().IsActive(); };
    ASSERT_TRUE(countdownShows());

    // The betting event's own deals last as long as the event, with no countdown of their own; a list that is none
    // of the known groups keeps that choice, and a known group counts down again.
    const DealList eventDeals = Game::settings().SpeedStakeEvent->EventDeals;
    ASSERT_FALSE(eventDeals.empty());
    group.Assign(eventDeals);
    EXPECT_FALSE(countdownShows());
    group.Assign({std::make_shared<DailyDealTiers>(*eventDeals.front())});
    EXPECT_FALSE(countdownShows());
    group.Assign(Game::settings().DailyDealsConfig->Daily);
    EXPECT_TRUE(countdownShows());
}

// A tab for each group: its tap scrolls the list until the group's heading is the first in view, at the top of the
// list, or with the list at its end when the groups below are too short for that. It marks that tab alone as chosen.
TEST_F(OfferViews, EachDealTabScrollsToItsGroupAndIsTheOneChosen) {
    EnterLobby();
    PopupDeals::OpenPopup();
    RunSeconds(1);
    PopupDeals& deals = *Singleton<PopupDeals>::Instance();
    const std::vector<Ref<TaskTabItem>> tabs = deals.GetNode().GetAllInChildren<TaskTabItem>();
    ASSERT_EQ(tabs.size(), 3u);
    ASSERT_EQ(deals.items.size(), 3u);

    const Node& list = deals.Scroll->GetNode();
    const Box2 view = list.Get<Rect>()->BoxIn(list);
    const auto boxOf = [&](const Component& part) { return part.GetNode().Get<Rect>()->BoxIn(list); };
    const auto inView = [&](const Box2& box) { return box.min.y >= view.min.y - 1 && box.max.y <= view.max.y + 1; };
    const auto chosenTabs = [&] {
        std::vector<int32_t> chosen;
        for (const Ref<TaskTabItem>& tab : tabs) {
            if (tab->Selected.front()->IsActiveInTree()) {
                chosen.push_back(tab->Idx);
            }
        }
        return chosen;
    };
    EXPECT_EQ(chosenTabs(), std::vector<int32_t>{0});

    // The monthly deals, three rows, are shorter than the list, so they end it and cannot reach its top.
    struct Case {
        int32_t tab;
        std::string_view label;
        bool reachesTheTop;
    };
    for (const auto [tab, label, reachesTheTop] :
         {Case{1, "Weekly", true}, Case{2, "Monthly", false}, Case{0, "Daily", true}}) {
        SCOPED_TRACE(label);
        const TaskTabItem& tapped = *tabs.at(tab);
        EXPECT_EQ(tapped.TitleText->GetText(), label);
        Tap(tapped.GetNode().Find("Tab"));
        RunSeconds(1.5f);

        const DealItemGroup& group = *deals.items.at(tab);
        EXPECT_TRUE(inView(boxOf(*group.TitleText)));
        for (int32_t earlier = 0; earlier < tab; ++earlier) {
            EXPECT_FALSE(inView(boxOf(*deals.items.at(earlier)->TitleText))) << earlier;
        }
        if (reachesTheTop) {
            EXPECT_NEAR(boxOf(group).max.y, view.max.y, 1);
        } else {
            EXPECT_NEAR(deals.Scroll->Position().y, 0, 0.001f);
        }
        EXPECT_EQ(chosenTabs(), std::vector<int32_t>{tab});
    }
}

}  // namespace vt

namespace vt {
namespace {

/// Views that the shop page opens or holds, which are looked at here until it does.
class ShopPageOffers : public GameTest {
protected:
    ShopPageOffers() {
        player->ActiveSeason =
            std::make_shared<SeasonData>(SeasonData{.ID = 7, .EndTime = GamePlayer::Now().AddDays(3).ToBinary()});
        player->Snippet = 640;
        Spawn(R"({Canvas: {}, children: [
                    {name: Page, Image: {color: $background}, children: [
                        {name: Starter, use: screens/shop/offers/starter_deal, Rect: {anchor: TopEdge, margin: 24}},
                        {name: Deal, use: screens/shop/offers/shop_deal, with: {deal: shop/QuantumDeal},
                         Rect: {anchor: BottomEdge, margin: 24}}]},
                    {name: Popups, use: screens/popups/layer,
                     children: [{name: Shop, use: screens/shop/offers/PopupSnippetShop}]}]})");
        RunSeconds(1);
    }

    Window window{{.kind = Window::Kind::Offscreen}};
};

}  // namespace

TEST_F(ShopPageOffers, TheBlueprintShopDrawsOneOfferOfEachKindForTheSeason) {
    PopupSnippetShop::OpenPopup();
    RunSeconds(1);
    SaveShot(Graphics::Screenshot(), "snippet_shop");

    // No car needs blueprints yet, so each template gives one offer, and the coupons' two options give one.
    ASSERT_EQ(player->SnippetShop.size(), 4U);
    EXPECT_EQ(player->SnippetShopSeason, 7U);
    EXPECT_EQ(player->SnippetShop[1]->Reward.id, UniIDs::CouponPart);
    EXPECT_EQ(player->SnippetShop[3]->Left, -1);
}

TEST_F(ShopPageOffers, TheStarterDealShowsItsCarSkinAndExtras) {
    player->StartDealExpire = GamePlayer::Now().AddDays(3).ToBinary();
    const Ref<StarterDealUI> row = Scene::FindFirst<StarterDealUI>();
    ASSERT_TRUE(row);
    row->Assign(Game::settings().StarterDealConfig);
    RunSeconds(1);
    const Ref<ShopDealUI> deal = Scene::FindFirst<ShopDealUI>();
    deal->Assign(deal->ShopDealConfig);
    RunSeconds(1);
    SaveShot(Graphics::Screenshot(), "starter_deal");
    // The deal's skin is of a car that the player lacks.
    deal->OnClick();
    EXPECT_FALSE(ShopDealConfig::CurrentlyBuyingDeal);
    EXPECT_TRUE(row->OtherRewards[2]->GetNode().IsActive());
}

}  // namespace vt

namespace vt {

TEST_F(OfferViews, TheQuickRewardPopupTakesOnePressAShowingAndReturnsToTheIdlePopup) {
    player->Trophies = 280;  // the fifth league: 70 coins an hour, so five hours pay 350
    player->Energy = 30;
    EnterLobby();
    const std::shared_ptr<IdleState> state = player->Idle.front();
    ShowPopup<PopupIdleSpeedup>(state);
    RunSeconds(1);
    SaveShot(Graphics::Screenshot(), "idle_speedup");

    Singleton<PopupIdleSpeedup>::Instance()->OnBuyByEnergy();
    Singleton<PopupIdleSpeedup>::Instance()->OnBuyByEnergy();
    EXPECT_EQ(player->Energy, 25);
    EXPECT_EQ(player->SoftCurrency, 350);
    EXPECT_EQ(state->QRCount, 2);

    PopupSystem::HideAll();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("PopupIdle/Card/Body/Earned"));
}

TEST_F(OfferViews, TheBlueprintShopWaitsForTheOpenPopupsToCloseBeforeItOpens) {
    EnterLobby();
    const Ref<SnippetShopItem> row =
        Spawn("{use: screens/shop/offers/snippet_item, with: {template: false}}")->Get<SnippetShopItem>();
    const auto isOpen = [](const PopupCapabilityBase& popup) { return popup.canvas->IsEnabled(); };
    const Ref<PopupSnippetShop> shop = Singleton<PopupSnippetShop>::Instance();
    const Ref<PopupRechargeCard> card = Singleton<PopupRechargeCard>::Instance();
    OpenRefill();

    const RoutineHandle opening = row->StartRoutine(row->OpenSnippetShop());
    RunSeconds(1);
    EXPECT_FALSE(opening.IsDone());
    EXPECT_FALSE(isOpen(shop->popup));

    Tap("PopupRechargeCard/Card/Header/Close");
    RunSeconds(1);
    EXPECT_TRUE(opening.IsDone());
    EXPECT_FALSE(isOpen(card->popup));
    EXPECT_TRUE(isOpen(shop->popup));
}

TEST_F(OfferViews, ThePlainRefillPopupSellsTheDaysRefillsOfItsResource) {
    player->HardCurrency = 200;
    player->Energy = 0;
    EnterLobby();
    const auto open = [this] {
        PopupRecharge::Open(UniIDs::Energy);
        RunSeconds(1);
    };
    const auto tap = [this](std::string_view button) {
        Tap(std::string("PopupRecharge/Card/Body/Refill/") + std::string(button));
        RunSeconds(1);
    };

    open();
    SaveShot(Graphics::Screenshot(), "recharge");
    EXPECT_EQ(TextAt("PopupRecharge/Card/Header/Title"), Game::localization->Get(Localization::EKey::ENERGYTITLE));
    EXPECT_EQ(TextAt("PopupRecharge/Card/Body/Refill/ByGems/Buy/Label"), "20");
    EXPECT_FALSE(IsShown("PopupRecharge/Card/Body/Describe/Text"));
    tap("ByGems/Buy");
    EXPECT_EQ(player->HardCurrency, 180);
    EXPECT_EQ(player->Energy, 15);

    // This edition has no advert ready, so the advert button grants nothing.
    open();
    EXPECT_EQ(TextAt("PopupRecharge/Card/Body/Refill/ByGems/Buy/Label"), "40");
    tap("ByAd/Watch");
    EXPECT_EQ(player->Energy, 15);

    // With an ad-skip pass the advert's refill comes back to this popup, not to the refill card.
    DealCardData::Get(player.get(), "AdfreeCard")->Buy();
    open();
    tap("ByAd/Watch");
    EXPECT_EQ(player->Energy, 20);
    EXPECT_EQ(RechargeRecord::Get(UniIDs::Energy)->CBuyEByAds, 1);

    // At the limit neither button sells.
    player->Energy = Game::settings().EnergyCurrenciesLimit;
    const int64_t gems = player->HardCurrency;
    open();
    EXPECT_TRUE(IsShown("PopupRecharge/Card/Body/Limit"));
    tap("ByGems/Buy");
    tap("ByAd/Watch");
    EXPECT_EQ(player->HardCurrency, gems);
    EXPECT_EQ(player->Energy, Game::settings().EnergyCurrenciesLimit);
    EXPECT_EQ(RechargeRecord::Get(UniIDs::Energy)->CBuyEByAds, 1);
}

}  // namespace vt
