#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device/StoreProduct.h"

namespace vt {

/// The phone's store of in-app purchases. The game asks it for prices, and is told of what was bought there.
class Store {
public:
    enum class Failure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

    /// A product that the game would like to sell.
    struct Listing {
        std::string id;       ///< by which the game knows it
        std::string storeId;  ///< by which this store does
        bool isSubscription = false;
        // What its publisher asks for it.
        std::string title;
        int yuan = 0;
    };

    struct Listener {
        /// A listing that the store does not know is left out.
        std::function<void(std::vector<StoreProduct>)> onReady;
        std::function<void(Failure)> onUnavailable;
        /// False leaves the purchase pending.
        std::function<bool(const StoreProduct&)> onPurchased;
        std::function<void(const StoreProduct&, const std::string& reason)> onPurchaseFailed;
        /// The purchase waits for a parent's consent.
        std::function<void(const StoreProduct&)> onDeferred;
    };

    virtual void Open(const std::vector<Listing>& listings, Listener listener) = 0;

protected:
    ~Store() = default;
};

}  // namespace vt
