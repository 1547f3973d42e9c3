#pragma once

#include <optional>
#include <string>

#include "platform/core/text/Decimal.h"

namespace vt {

/// Something that the phone's store sells.
struct StoreProduct {
    struct Metadata {
        std::string title;
        std::string priceText;  ///< as the player reads it, with the currency's symbol
        std::string currencyCode;
        Decimal price;
    };

    std::string id;
    std::optional<Metadata> metadata;  ///< none until the store has described the product
    std::string receipt;
    std::string transactionId;
};

}  // namespace vt
