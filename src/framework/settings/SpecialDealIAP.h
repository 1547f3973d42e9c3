#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// The store product of a paid offer.
struct SpecialDealIAP {
    std::string IOS;       ///< product id
    std::string Android;   ///< product id
    int32_t RMBPrice = 0;  ///< yuan
    std::string RMBTitle;

    // Not stored.
    mutable std::string CachedCNID;

    virtual ~SpecialDealIAP() = default;
};

}  // namespace vt
