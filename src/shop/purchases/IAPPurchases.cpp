/*
 * Takes a shop purchase from start to finish and turns a store success into granted goods and
 * booked money. StartPurchase remembers the deal in LastStartedIAP and opens the payment popup
 * once the payment check calls back. ProcessPurchase runs on success: it grants the product first,
 * then runs the bookkeeping steps, which read the loaded profile and share no results. Its return
 * value decides the purchase's fate: false leaves it pending, true finishes it.
 */
#include <algorithm>
#include <iterator>

#include "events/ActivityRewardsState.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupSettings.h"
#include "online/CloudKit.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "shop/payment/PopupCNPayment.h"
#include "shop/purchases/Catalogue.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

constexpr int32_t kLossesCreditedForPaying = 10;

StoreProduct::Metadata Describe(const StoreProduct& product) {
    return product.metadata.value_or(StoreProduct::Metadata());
}

int64_t Cents(Decimal price) {
    // Integer division drops fractions of a cent: 6.99 is 6,990,000 millionths and gives 699,
    // while 1.999 gives 199.
    constexpr int64_t kMillionthsPerCent = 10'000;
    return price.Millionths() / kMillionthsPerCent;
}

/// The goods are granted by now, so no slip in the bookkeeping may leave the purchase pending.
void Guarded(FunctionRef<void()> step) {
    // Only exceptions derived from std::exception are stopped here; they are logged, and the
    // caller goes on with its next step.
    try {
        step();
    } catch (const std::exception& error) {
        Console::Error("Cannot book a purchase: {}", error.what());
    }
}

void BookPayment(const StoreProduct& product) {
    GamePlayer& player = *Game::gamePlayer;
    const StoreProduct::Metadata about = Describe(product);

    const bool countsForActivity = ActivityRewardsState::AddPurchase(about.currencyCode, about.price.ToFloat());
    // Paying is fed to the difficulty control as ten losses in one call; Racer Pass products are
    // left out.
    if (Game::PayDiff && !IsRacerPassProduct(product.id)) {
        player.ResolveDifficultyControl(/*win=*/false, kLossesCreditedForPaying);
    }

    // A first purchase always marks the profile and announces the change. Later ones announce it
    // only when the activity rewards counted them.
    if (countsForActivity || !player.DidIAP) {
        player.DidIAP = true;
        MPBehaviour::NotifyChange(&player);
    }
}

void ReportPayment(const StoreProduct& product) {
    if (!CloudKit::Instance) {
        return;
    }

    const StoreProduct::Metadata about = Describe(product);
    std::string order = product.transactionId;
    // Outside Android the currency goes along only when the store gave a transaction id.
    std::string currency = order.empty() ? "" : about.currencyCode;
    if (Device::IsAndroid()) {
        // On Android the order id comes from CloudKit instead of the store product, and the
        // currency is fixed.
        order = CloudKit::PayOrderID();
        currency = "CNY";
    }
    CloudKit::Instance->SubmitPayment(Cents(about.price), order, about.title, IAPImplementation::LastPaymentMethod,
                                      currency);
}

void TellStaff(const StoreProduct& product) {
    const GamePlayer& player = *Game::gamePlayer;

    std::vector<std::string> gemPacks;
    std::ranges::transform(player.IAPs, std::back_inserter(gemPacks), EnumName<HCTier>);

    PopupSettings::ReportPurchase(Format("IAP:{0} {1} {2} T:{3} LR:{4:0.00} GL:{5} WR:{6:0.00} {7} {8}{9}", product.id,
                                         Describe(product).priceText, player.Name, player.Trophies, player.LeagueRate(),
                                         player.HardCurrency, player.WinRatio(), Join(gemPacks, ","), player.CloudKitID,
                                         player.TrophyHuntSubscribed() ? " RacerPass" : ""));
}

}  // namespace

void IAPImplementation::SetPurchaseInProgress(bool inProgress) {
    if (Game::settings().IAPEnabled) {
        m_PurchaseInProgress = inProgress;
        MPBehaviour::NotifyChange(Game::gamePlayer);
    }
}

void IAPImplementation::StartPurchase(const Product& product, const SpecialDealIAP& record) {
    if (!Game::settings().IAPEnabled || !product) {
        return;
    }

    // Set before the payment check, because ProcessPurchase later takes the spending amount from
    // here and not from the store product.
    LastStartedIAP = {.id = record.mainID(), .yuan = record.RMBPrice};
    if (CloudKit::Instance) {
        // The callback holds its own copy of the product, since the caller's reference may be gone
        // by the time the check answers.
        CloudKit::Instance->CheckPayment(Cents(Describe(*product).price), [product] {
            Singleton<PopupCNPayment>::DoIfNotNull([&](PopupCNPayment& payment) {
                payment.Assign(product);
                payment.popup.Show();
            });
        });
    }
}

bool IAPImplementation::ProcessPurchase(const StoreProduct& product) {
    if (!Game::settings().IAPEnabled) {
        return false;
    }

    Console::Info("Purchase OK: {}", product.id);
    // Cleared before the profile check, so a purchase that is left pending does not keep the shop
    // busy.
    m_PurchaseInProgress = false;
    // After a logout there is nobody to grant it to; the store keeps a pending purchase and delivers it again.
    if (!Game::gamePlayer) {
        Console::Warning("Purchase of {} left pending: no profile is loaded", product.id);
        return false;
    }
    // Deliberately outside Guarded: an exception from granting leaves this method before it can
    // return true.
    GrantProduct(product);

    // What was started last is what counts, also for a product that the store delivers without a start.
    if (!LastStartedIAP.id.empty()) {
        Guarded([this] { Game::gamePlayer->RecordSpending(static_cast<float>(LastStartedIAP.yuan)); });
    }
    // One guard per step, so that a failure in one still lets the following ones run.
    Guarded([&] { BookPayment(product); });
    Guarded([&] { ReportPayment(product); });
    Guarded([&] { TellStaff(product); });
    return true;
}

void IAPImplementation::OnTransactionsRestored(bool /*success*/) {
    Console::Info("Transactions restored.");
}

void IAPImplementation::OnPurchaseFailed(const StoreProduct& product, std::string_view reason) {
    if (!Game::settings().IAPEnabled) {
        return;
    }

    Console::Info("Purchase failed: {} {}", product.id, reason);
    m_PurchaseInProgress = false;
    Singleton<Game>::DoIfNotNull([](Game& game) { game.ShopReady(); });
}

}  // namespace vt
