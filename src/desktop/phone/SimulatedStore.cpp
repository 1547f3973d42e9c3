/*
 * Sells the game's listings without a real shop. Open turns them into products and posts the list
 * or a failure to the listener, and Promote then starts a purchase of one of those products
 * through a dialog. Open must come first, because Promote looks only in the list it built.
 */
#include "desktop/phone/SimulatedStore.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/async/MainThread.h"

namespace vt {
namespace {

constexpr int kYuanPerDollar = 6;

StoreProduct Describe(const Store::Listing& listing) {
    // Whole dollars less a cent, with at least one dollar before the cent: 45 yuan give 7 and so
    // 6.99, and 1 yuan gives 0, raised to 1, so 0.99.
    const Decimal price = Decimal(std::max(listing.yuan / kYuanPerDollar, 1)) - Decimal::Nearest(0.01);
    return {.id = listing.id,
            .metadata = StoreProduct::Metadata{
                .title = listing.title, .priceText = "$" + price.ToString(), .currencyCode = "USD", .price = price}};
}

}  // namespace

void SimulatedStore::Open(const std::vector<Listing>& listings, Listener newListener) {
    listener = std::move(newListener);
    // Emptied before the failure check, so nothing from an earlier Open can be bought after a
    // failed one.
    products.clear();
    if (failure) {
        return MainThread::Post(std::bind_front(listener.onUnavailable, *failure));
    }

    for (const Listing& listing : listings) {
        if (!unknown.contains(listing.id)) {
            products.push_back(Describe(listing));
        }
    }
    MainThread::Post(std::bind_front(listener.onReady, products));
}

void SimulatedStore::Promote(std::string_view id) {
    const auto listed = std::ranges::find(products, id, &StoreProduct::id);
    if (listed == products.end()) {
        throw std::runtime_error(fmt::format("The store does not list {}", id));
    }

    // A copy, so the sale's id and receipt do not stick to the listed product. The number is used
    // up even if the player cancels, which gives each attempt its own id.
    StoreProduct product = *listed;
    product.transactionId = fmt::format("sale-{}", ++sales);
    product.receipt = "receipt of " + product.transactionId;

    dialogs.Ask({.app = "Store",
                 .title = product.metadata->title,
                 .text = product.metadata->priceText + "\nNo money moves.",
                 .choices = {{"Ask a parent", [=, this](const std::string&) { listener.onDeferred(product); }}}},
                {.goAhead = "Pay",
                 .succeed = [=, this](const std::string&) { listener.onPurchased(product); },
                 .fail = [=, this] { listener.onPurchaseFailed(product, "PaymentDeclined"); },
                 .cancel = [=, this] { listener.onPurchaseFailed(product, "Cancelled"); }});
}

}  // namespace vt
