#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/SpecialDealIAP.h"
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

        SpecialDealIAP ToSpecialDealIAP() const;
        // The ids of this edition, as for any other product.
        std::string mainID() const { return ToSpecialDealIAP().mainID(); }
        std::string GetIOS() const { return ToSpecialDealIAP().GetIOS(); }
        std::string GetAndroid() const { return ToSpecialDealIAP().GetAndroid(); }
        /// In lower case.
        std::string AndroidIdCorrected() const;
    };

    std::vector<Ref<CurrencyExchangeConfig>> SCs;
    std::vector<std::shared_ptr<HC>> HCs;  ///< by tier

    const std::shared_ptr<HC>& GetHC(HCTier tier) const { return HCs.at(static_cast<size_t>(tier)); }
    /// The smallest pack that holds so many gems; the first when none does.
    HCTier GetHCTier(int64_t count) const;
    /// The same among the packs that have a picture.
    HCTier GetHCTierImage(int64_t count) const;
};

}  // namespace vt
