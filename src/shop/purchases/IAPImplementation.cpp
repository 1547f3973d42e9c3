/*
 * Opens the phone's store and keeps the products it describes. OnStart runs OpenStore, which waits
 * for a profile and then either marks itself ready at once, where there is no store, or registers
 * callbacks with the store. OnStoreReady fills the product list and allows purchases;
 * OnStoreUnavailable forbids them and tries again later. Lookups read that list, or build a
 * product from the yuan price where no store exists.
 */
#include "shop/purchases/IAPImplementation.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"
#include "platform/scene/Engine.h"
#include "shop/purchases/Catalogue.h"

namespace vt {
namespace {

constexpr float kRetrySeconds = 4;

// Only the China edition on Android is without a store; the same edition on iOS has one.
bool HasStore() {
    return !(Game::settings().CNVersion && Device::IsAndroid());
}

// Takes the currency of the first product that names one. If the first has no metadata and the
// second says "EUR", the profile gets "EUR". The profile's listeners are notified only when the
// code changes.
void AdoptCurrency(const std::vector<StoreProduct>& products) {
    const auto priced = std::ranges::find_if(products, [](const StoreProduct& product) {
        return product.metadata && !product.metadata->currencyCode.empty();
    });

    const auto& player = Game::gamePlayer;
    if (player && priced != products.end() && player->CurrencyISO != priced->metadata->currencyCode) {
        player->CurrencyISO = priced->metadata->currencyCode;
        MPBehaviour::NotifyChange(player);
    }
}

}  // namespace

VT_CLASS(IAPImplementation, Component);

IAPImplementation::Product IAPImplementation::GetProduct(const SpecialDealIAP& record) const {
    // An offer that names no product, such as a pass that is given rather than sold, has none in either edition.
    if (record.mainID().empty()) {
        return nullptr;
    }
    // With purchases disabled this branch is taken in each edition, and GetProductByString then
    // returns null. The yuan product below is thus made only when purchases are enabled and there
    // is no store.
    if (!Game::settings().IAPEnabled || HasStore()) {
        return GetProductByString(record.mainID());
    }

    // The text and the amount come from the same field, so a price of 30 reads "¥30".
    const StoreProduct::Metadata inYuan{.title = record.RMBTitle,
                                        .priceText = fmt::format("¥{}", record.RMBPrice),
                                        .currencyCode = "CNY",
                                        .price = record.RMBPrice};
    // A new object is made on each call, so two results for one offer must be compared by id, not
    // by pointer.
    return std::make_shared<StoreProduct>(StoreProduct{.id = record.mainID(), .metadata = inYuan});
}

IAPImplementation::Product IAPImplementation::GetProductByString(std::string_view id) const {
    return Game::settings().IAPEnabled ? FindBy(products, &StoreProduct::id, id) : nullptr;
}

void IAPImplementation::OnStart() {
    StartRoutine(OpenStore());
}

Routine IAPImplementation::OpenStore() {
    if (!Game::settings().IAPEnabled) {
        co_return;
    }

    // Pending purchases and the currency are written into the profile, and GrantProduct
    // dereferences it unchecked, so the store must not be opened before it exists.
    co_await Until([] { return Game::gamePlayer != nullptr; });
    if (!HasStore()) {
        // No callback will come without a store. Unless this is set here, IAPProcessing would hold
        // for good and no offer could start a purchase.
        m_Initialized = true;
        co_return;
    }

    // Reached only with a phone store; without one, PopupCNPayment sets the name for each payment.
    LastPaymentMethod = Device::IsAndroid() ? "GooglePlay" : "iOS";

    const std::vector<Store::Listing> listings = ListProducts();
    for (size_t i = 0; i < listings.size(); ++i) {
        const std::string_view kind = listings[i].isSubscription ? "Subscription" : "Consumable";
        Console::Info("{} IAP builder *{}* True {}", i, listings[i].storeId, kind);
    }

    // The store answers later, when this component may be gone; a purchase then stays pending for the next one.
    const Ref<IAPImplementation> self = *this;
    Store::Listener listener;
    listener.onReady = [self](const std::vector<StoreProduct>& described) {
        if (self) {
            self->OnStoreReady(described);
        }
    };
    listener.onUnavailable = [self](Store::Failure reason) {
        if (self) {
            self->OnStoreUnavailable(reason);
        }
    };
    listener.onPurchased = [self](const StoreProduct& product) { return self && self->ProcessPurchase(product); };
    listener.onPurchaseFailed = [self](const StoreProduct& product, const std::string& reason) {
        if (self) {
            self->OnPurchaseFailed(product, reason);
        }
    };
    // A deferred purchase is only logged; the grant waits for onPurchased.
    listener.onDeferred = [](const StoreProduct& product) { Console::Info("Purchase deferred: {}", product.id); };
    Device::GetPhone().store.Open(listings, std::move(listener));
}

// Goes through the whole of OpenStore again, so the listings are rebuilt from the current settings
// and new callbacks are registered.
Routine IAPImplementation::RetryOpeningStore() {
    co_await Seconds(kRetrySeconds);
    co_await OpenStore();
}

void IAPImplementation::OnStoreReady(const std::vector<StoreProduct>& described) {
    if (!Game::settings().IAPEnabled) {
        return;
    }

    // Replaces the earlier list, so a second answer adds no duplicates. Products already handed
    // out stay valid, as their holders share ownership.
    products.clear();
    Console::Info("Available items:");
    for (const StoreProduct& product : described) {
        products.push_back(std::make_shared<StoreProduct>(product));
        if (const auto& about = product.metadata) {
            Console::Info("{} - {} - {} - {}", about->title, about->currencyCode, about->price.ToString(),
                          about->priceText);
        }
    }

    // Set after the list is filled and before the game is told, so that ShopReady finds the
    // products in place and initialization no longer holding purchases back.
    m_Initialized = true;
    Singleton<Game>::DoIfNotNull([](Game& game) { game.ShopReady(); });
    AdoptCurrency(described);
}

void IAPImplementation::OnStoreUnavailable(Store::Failure reason) {
    if (!Game::settings().IAPEnabled) {
        return;
    }

    Console::Info("Billing failed to initialize!");
    // The reason only changes the log; each of them leads to the same retry.
    switch (reason) {
        case Store::Failure::PurchasingUnavailable:
            Console::Info("Billing disabled!");
            break;
        case Store::Failure::NoProductsAvailable:
            Console::Info("No products available for purchase!");
            break;
        case Store::Failure::AppNotKnown:
            Console::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }

    // Offers stay blocked until a retry succeeds. Each failure starts the next attempt after
    // kRetrySeconds, with no limit on their number.
    m_Initialized = false;
    StartRoutine(RetryOpeningStore());
}

// LastPaymentMethod is defined earlier, in the header, and so already holds "Native" when this
// call is made.
const bool IAPImplementation::forgotten = Engine::RestoreAtEnd(LastPaymentMethod);

}  // namespace vt
