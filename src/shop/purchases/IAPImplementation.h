#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/SpecialDealIAP.h"
#include "platform/device/Store.h"
#include "platform/scene/Component.h"
#include "shop/ShopConfig.h"

namespace vt {

/// Knows what everything costs in money, starts purchases, and grants what was paid for. It sits beside the Game, which
/// keeps it as Game::iap.
///
/// Prices come from the phone's store. The China edition on Android has none, and prices everything in yuan itself.
class IAPImplementation : public Component {
public:
    using Product = std::shared_ptr<StoreProduct>;

    static inline std::string LastPaymentMethod = "Native";  ///< sent with each payment's report
    /// Roughly what each gem pack costs in US dollars.
    static inline const std::map<HCTier, int32_t> dollars = {{HCTier::Tier1, 1},  {HCTier::Tier2, 5},
                                                             {HCTier::Tier3, 10}, {HCTier::Tier4, 20},
                                                             {HCTier::Tier5, 50}, {HCTier::Tier6, 100}};

    // The catalogue (IAPImplementation.cpp). There is no product until the store has described it.
    Product GetProduct(const SpecialDealIAP& record) const;
    Product GetProduct(const ShopConfig::HC& pack) const { return GetProduct(pack.ToSpecialDealIAP()); }
    /// Asks only the store.
    Product GetProductByString(std::string_view id) const;
    /// The catalogue keeps itself up to date, so the shop's request to build it again changes nothing.
    void Reinitialize() {}

    // Purchases (IAPPurchases.cpp).
    /// While this holds, no offer starts a purchase.
    bool IAPProcessing() const { return m_PurchaseInProgress || !m_Initialized; }
    void SetPurchaseInProgress(bool inProgress);

    /// Opens the payment popup, if the account's spending limit allows the price. Without a product it does nothing.
    void StartPurchase(const Product& product, const SpecialDealIAP& record);
    /// Grants a product that has been paid for, and reports the payment. False leaves the purchase pending.
    bool ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, std::string_view reason);
    /// The store grants restored purchases through ProcessPurchase, so this only notes that they are done.
    void OnTransactionsRestored(bool success);

private:
    struct StartedPurchase {
        std::string id;
        int32_t yuan = 0;
    };

    void OnStart() override;

    Routine OpenStore();
    Routine RetryOpeningStore();
    void OnStoreReady(const std::vector<StoreProduct>& described);
    void OnStoreUnavailable(Store::Failure reason);

    std::vector<Product> products;  ///< as the store described them
    bool m_Initialized = false;
    bool m_PurchaseInProgress = false;
    StartedPurchase LastStartedIAP;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
