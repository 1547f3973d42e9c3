/*
 * Takes gem packs through the payment popup: Buy starts a purchase, the popup opens, OnPay hands
 * over to the simulated payment app, and Answer presses a button there. Between OnPay and the
 * answer, IAPProcessing is true and DDealCurrentID in the profile names the product. A result
 * clears both, and PurchaseRecovery clears a record that was left behind. RunOnline has to run
 * between the steps so that each can take effect before the next.
 */
#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "platform/ui/canvas/Canvas.h"
#include "shop/ShopConfig.h"
#include "shop/payment/PopupCNPayment.h"
#include "shop/purchases/IAPImplementation.h"
#include "tests/support/CloudTest.h"

namespace vt {
namespace {

class Payment : public CloudTest {
protected:
    Payment() {
        player = PlayAs("ann");
        Spawn(
            "{Canvas: {}, children: [{name: Popups, use: screens/popups/layer, "
            "children: [{name: PopupCNPayment, use: screens/shop/PopupCNPayment}]}]}");
        RunOnline(1);
        // Read after the first online run, so the tests count only what the payments add.
        startingGems = player->HardCurrency;
    }

    static PopupCNPayment& Popup() { return *Singleton<PopupCNPayment>::Instance(); }
    static bool IsOpen() { return Popup().popup.canvas->IsEnabled(); }

    // Starts the purchase but does not open the popup at once; a test calls RunOnline before it
    // touches the popup.
    static void Buy(const ShopConfig::HC& pack) {
        Game::iap->StartPurchase(Game::iap->GetProduct(pack), pack.ToSpecialDealIAP());
    }

    std::shared_ptr<GamePlayer> player;
    int64_t startingGems = 0;
    const ShopConfig& shop = *Game::settings().ShopConfig;
};

}  // namespace

TEST_F(Payment, GrantsTheProductThatWasPaidForEvenIfThePopupIsBoundAgainMeanwhile) {
    Buy(*shop.HCs[0]);
    RunOnline();
    ASSERT_TRUE(IsOpen());

    Popup().OnPay();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Game::iap->IAPProcessing());
    // Binds the popup to the second pack while the first is being paid for. If the grant followed
    // the popup, it would be 300 + 300 gems instead of the 60 + 60 checked below.
    Popup().Assign(Game::iap->GetProduct(*shop.HCs[1]));
    RunOnline(10);
    Answer("Pay");

    EXPECT_EQ(player->HardCurrency, startingGems + 60 + 60);
    EXPECT_EQ(player->SpendingRMB, 6);
    EXPECT_FALSE(Game::iap->IAPProcessing());
    EXPECT_EQ(player->DDealCurrentID, "") << "a settled payment is no longer recorded";
}

TEST_F(Payment, AFailedPaymentGrantsNothingSaysSoAndLetsTheNextOneThrough) {
    Buy(*shop.HCs[1]);
    RunOnline();
    Popup().OnPay();
    RunOnline(10);
    Answer("Fail");

    EXPECT_EQ(player->HardCurrency, startingGems);
    EXPECT_FALSE(Game::iap->IAPProcessing());
    ASSERT_NE(phone.dialogs.Front(), nullptr);
    EXPECT_EQ(phone.dialogs.Front()->title, shop.HCs[1]->RMBTitle);
    Answer("Ok");

    Buy(*shop.HCs[1]);
    RunOnline();
    Popup().OnPay();
    RunOnline(10);
    Answer("Pay");
    // The pack's 300 gems and its first-purchase bonus of 300: the failed attempt has not used up
    // the bonus.
    EXPECT_EQ(player->HardCurrency, startingGems + 300 + 300);
}

TEST_F(Payment, APaymentWhoseResultNeverCameIsSettledAtTheNextStartWithoutAGrant) {
    Buy(*shop.HCs[0]);
    RunOnline();
    Popup().OnPay();
    RunOnline(10);
    EXPECT_EQ(player->DDealCurrentID, shop.HCs[0]->ToSpecialDealIAP().mainID());
    // The recovery must leave the record alone while IAPProcessing is true, or a payment still
    // under way would lose its record.
    Singleton<Game>::Instance()->StartRoutine(PopupCNPayment::PurchaseRecovery());
    RunFrames(2);
    EXPECT_NE(player->DDealCurrentID, "") << "a payment of this run is still on its way";

    // As the lobby does at the next start, when the payment app never answered.
    Game::iap->SetPurchaseInProgress(false);
    Singleton<Game>::Instance()->StartRoutine(PopupCNPayment::PurchaseRecovery());
    RunFrames(2);
    EXPECT_EQ(player->DDealCurrentID, "");
    EXPECT_EQ(player->HardCurrency, startingGems);

    // With nothing recorded, it does nothing.
    Singleton<Game>::Instance()->StartRoutine(PopupCNPayment::PurchaseRecovery());
    RunFrames(2);
    EXPECT_EQ(player->HardCurrency, startingGems);
}

TEST_F(Payment, AStoredMethodThatIsNoneOnlyClosesThePopup) {
    // 7 matches no payment method. OnPay must still release the purchase, since a flag left set
    // would keep IAPProcessing true with no answer to come.
    Game::lowImportantData->CNPaymentMethod = 7;
    Buy(*shop.HCs[0]);
    RunOnline();
    Popup().OnPay();
    RunOnline(10);

    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Game::iap->IAPProcessing());
    EXPECT_EQ(phone.dialogs.Front(), nullptr);
}

}  // namespace vt
