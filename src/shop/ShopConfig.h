#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/content/Assets.h"
#include "shop/HCTier.h"

namespace vt {

class CurrencyExchangeConfig;
struct StoreProduct;

/// The shop's standing offers: coins for gems, and gems for money.
class ShopConfig : public Asset {
public:
    using HCTier = vt::HCTier;

    /// A gem pack.
    struct HC {
        int64_t Count = 0;
        int64_t FirstTimeAdditional = 0;  ///< extra gems on the first purchase
        int64_t BonusAdditional = 0;      ///< and on every later one
        std::string IosId;
        std::string AndroidId;  ///< in any letter case
        int32_t RMBPrice = 0;   ///< yuan
        std::string RMBTitle;

        // Run-time state.
        std::shared_ptr<StoreProduct> product;

        /// A product's id in the China edition.
        static std::string CNReplace(std::string_view id);
    };

    std::vector<Ref<CurrencyExchangeConfig>> SCs;
    std::vector<std::shared_ptr<HC>> HCs;  ///< by tier
};

}  // namespace vt
