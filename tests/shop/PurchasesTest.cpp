/*
 * Checks how products are listed, priced and granted, from the store's catalogue to the player's
 * profile. ListProducts builds the listings from the settings, GetProduct finds the product for an
 * offer, and ProcessPurchase grants a delivered one by its id. A delivery needs no StartPurchase
 * before it, but the price recorded for it is that of the purchase started last. The store answers
 * some frames after the start, so tests that need a product run a few frames first.
 */
#include "desktop/phone/SimulatedPhone.h"
#include "events/TrophyHuntSettings.h"
#include "framework/settings/GameSettings.h"
#include "shop/DailyDealsConfig.h"
#include "shop/DealCardData.h"
#include "shop/PiggyBankSettings.h"
#include "shop/ShopDealConfig.h"
#include "shop/purchases/Catalogue.h"
#include "shop/purchases/IAPImplementation.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class Purchases : public GameTest {
protected:
    // Delivers a product as the store would, with its id alone, and expects it to be accepted. A
    // false result means that the payment stays pending.
    static void Pay(const std::string& id) { EXPECT_TRUE(Game::iap->ProcessPurchase({.id = id})); }

    SimulatedPhone& phone = SimulatedPhone::Install();
    const ShopConfig& shop = *Game::settings().ShopConfig;
};

using ChinaPurchases = ChinaGameTest;

}  // namespace

TEST_F(Purchases, TheStoreIsAskedAgainUntilItOpens) {
    phone.store.failure = Store::Failure::PurchasingUnavailable;
    RunSeconds(1);
    // Waiting for the store counts as processing too, and until it opens there is no product to
    // sell.
    EXPECT_TRUE(Game::iap->IAPProcessing());
    EXPECT_FALSE(Game::iap->GetProduct(*shop.HCs[0]));

    phone.store.failure.reset();
    // Four seconds are enough for another attempt. Nothing in the test asks for it, so the retry
    // comes from the component itself.
    RunSeconds(4);
    EXPECT_FALSE(Game::iap->IAPProcessing());
    EXPECT_EQ(Game::iap->GetProduct(*shop.HCs[0])->metadata->priceText, "$0.99");
    EXPECT_EQ(player->CurrencyISO, "USD");
}

// The store answers in a later frame, by which time the component that asked may be gone.
TEST_F(Purchases, AStoresAnswerForAComponentThatIsGoneChangesNothing) {
    RunFrames(1);
    ASSERT_TRUE(Game::iap->IAPProcessing());
    DestroyNow(Game::iap);
    // The late answer arrives in these frames; the test passes if it does not touch the destroyed
    // component.
    RunFrames(3);
}

TEST_F(Purchases, EveryListedProductGrantsSomething) {
    player->Trophies = 280;
    player->TrophyHuntWeek = 2702;
    // Gives the player the banks that a piggy bank product is to be granted from.
    Game::settings().PiggyBankSettings->UpdateAll(*player);

    for (const Store::Listing& listing : ListProducts()) {
        // The products do not all move the same counter, so the sum of the three is compared: a
        // rise in any one of them shows that something was granted.
        const int64_t before = player->ActionCounter + player->TrophyHuntTokens + player->TrophyHuntSingleWeek;
        Pay(listing.id);
        EXPECT_GT(player->ActionCounter + player->TrophyHuntTokens + player->TrophyHuntSingleWeek, before)
            << listing.id;
    }
    RunFrames(3);

    EXPECT_TRUE(player->StartDealBought && player->HasCard(MetaGame::ECard::STARTUP));
    EXPECT_TRUE(Game::settings().ShopDealConfigs.back()->IsBought());
    EXPECT_TRUE(player->GFIAP_L1 && player->GFIAP_L2 && player->EventPass1);
    EXPECT_TRUE(DealCardData::HasAdSkip());
}

TEST_F(Purchases, AGemPacksFirstBonusComesOnceAndTheLastStartedPriceIsRecorded) {
    RunFrames(3);
    // 61 gems is one more than the smallest pack holds, so this picks the next one, of 300 gems.
    const ShopConfig::HC& pack = *shop.GetHC(shop.GetHCTier(61));
    Pay(Game::settings().TrophyHunt->SponsorBuyOneWeekIAP.mainID());
    EXPECT_EQ(player->SpendingRMB, 0) << "nothing has been started";
    // Cleared after the first payment, so that the totals below come from the gem packs alone.
    player->HardCurrency = 0;

    Game::iap->StartPurchase(Game::iap->GetProduct(pack), pack.ToSpecialDealIAP());
    Pay(pack.mainID());
    EXPECT_EQ(player->HardCurrency, 600);
    EXPECT_EQ(player->SpendingRMB, 30);

    // Delivered without a start of its own, it counts at the price of the pack started last.
    Pay(shop.HCs[0]->mainID());
    EXPECT_EQ(player->SpendingRMB, 60);
    Pay(pack.mainID());
    // The first purchase gave 300 + 300. The small pack then gives 60 + 60, since the bonus is
    // kept for each pack separately, and the second purchase of the large pack gives 330.
    EXPECT_EQ(player->HardCurrency, 600 + 120 + 330);
}

TEST_F(Purchases, WithoutAStarterDealEveryOtherProductIsListedAndGranted) {
    // With the starter deal's configuration null, both the listing and the search for a delivered
    // id have to step over it.
    Game::settings().StarterDealConfig = {};
    EXPECT_FALSE(ListProducts().empty());

    Pay(shop.HCs[0]->mainID());
    EXPECT_EQ(player->IAPs.size(), 1);
}

TEST_F(Purchases, ARebuildOrARestoreOfTheCatalogueChangesNothing) {
    RunFrames(3);
    const auto product = Game::iap->GetProduct(*shop.HCs[0]);
    ASSERT_TRUE(product);

    Game::iap->Reinitialize();
    Game::iap->OnTransactionsRestored(true);
    Game::iap->OnTransactionsRestored(false);
    EXPECT_FALSE(Game::iap->IAPProcessing());
    // The product found before the rebuild is still the one returned, so a handle taken earlier
    // stays usable.
    EXPECT_EQ(Game::iap->GetProduct(*shop.HCs[0]), product);
    EXPECT_TRUE(player->IAPs.empty());
}

TEST_F(Purchases, AStartedDealRestrictsOnlyItsOwnProduct) {
    const DailyDealsConfig& deals = *Game::settings().DailyDealsConfig;
    const auto daily = deals.Daily.back();
    const auto twin = deals.Weekly.back();
    // Two deals now share one product id, so the id alone cannot tell which was bought;
    // CurrentlyBuying decides. The twin's stock goes down to 1 and the daily deal keeps its 2.
    twin->IAP = daily->IAP;

    DailyDealsConfig::CurrentlyBuying = twin;
    Pay(daily->IAP.mainID());
    EXPECT_EQ(daily->GetRemaining(), 2);
    EXPECT_EQ(twin->GetRemaining(), 1);

    DailyDealsConfig::CurrentlyBuying = twin;  // Cancelled, and then the store delivers another.
    Pay(deals.Monthly.back()->IAP.mainID());
    EXPECT_TRUE(deals.Monthly.back()->IsBought());
}

TEST_F(Purchases, APaymentThatArrivesAfterALogoutIsLeftPending) {
    // Holds the profile while the game has no player, so that it can be put back and checked.
    const std::shared_ptr<GamePlayer> loggedOut = Game::gamePlayer;
    Game::gamePlayer = nullptr;
    EXPECT_FALSE(Game::iap->ProcessPurchase({.id = shop.HCs[0]->mainID()}));
    Game::gamePlayer = loggedOut;
    EXPECT_TRUE(player->IAPs.empty());
}

TEST_F(Purchases, ASubscriptionWithoutAReceiptIsActive) {
    Pay(Game::settings().TrophyHunt->SubscriptionIAP.mainID());
    EXPECT_TRUE(player->TrophyHuntSubscribed());
}

// On Android the id is put in lower case and velotrax becomes velotraxcn; on iOS it is listed
// exactly as written. The ids are set before ListProducts is called, which reads them anew for
// each platform.
TEST_F(ChinaPurchases, AGemPackWrittenInCapitalsIsListedUnderTheChinaEditionsId) {
    ShopConfig::HC& pack = *Game::settings().ShopConfig->HCs[0];
    pack.AndroidId = "Invalid.VELOTRAX.Gems1";
    pack.IosId = "invalid.VELOTRAX.gems1";

    struct Case {
        Device::Platform platform;
        std::string id, storeId;
    };
    for (const Case& c : {Case{Device::Platform::Android, "invalid.velotraxcn.gems1", "invalid.velotraxcn.gems1"},
                          Case{Device::Platform::IOS, "invalid.VELOTRAX.gems1", "invalid.VELOTRAX.gems1"}}) {
        Device::Current().platform = c.platform;
        const std::vector<Store::Listing> listings = ListProducts();
        ASSERT_FALSE(listings.empty());
        EXPECT_EQ(listings[0].id, c.id);
        EXPECT_EQ(listings[0].storeId, c.storeId);
    }
}

TEST_F(ChinaPurchases, PricesAreInYuanWithoutAStore) {
    // There is no store to wait for in this edition, so processing ends and the product carries
    // its own price text.
    RunFrames(3);
    EXPECT_FALSE(Game::iap->IAPProcessing());

    const auto product = Game::iap->GetProduct(*Game::settings().ShopConfig->HCs[1]);
    EXPECT_EQ(product->id, "invalid.velotraxcn.gems2");
    EXPECT_EQ(product->metadata->priceText, "¥30");
}

// A pass that is given rather than sold names no product, and must not be offered at no price.
TEST_F(ChinaPurchases, AnOfferThatNamesNoProductHasNoPrice) {
    RunFrames(3);
    SpecialDealIAP record;
    EXPECT_FALSE(Game::iap->GetProduct(record));

    // An id is all that the record lacked: with one set, the same record gets a product.
    record.IOS = record.Android = "invalid.velotrax.pass";
    EXPECT_TRUE(Game::iap->GetProduct(record));
}

}  // namespace vt
