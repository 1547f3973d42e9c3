#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// The store product of a paid offer. Its ids are those of the global edition; the China edition's follow from them.
struct SpecialDealIAP {
    std::string IOS;       ///< product id
    std::string Android;   ///< product id
    int32_t RMBPrice = 0;  ///< yuan
    std::string RMBTitle;

    virtual ~SpecialDealIAP() = default;

    // This edition's id in each store.
    virtual std::string GetIOS() const;
    virtual std::string GetAndroid() const;
    /// The id that the game knows the product by on this phone. On Android it is in lower case.
    virtual std::string mainID() const;
};

/// A product whose China edition ids may be given outright.
struct SpecialDealIAPFix : SpecialDealIAP {
    std::string CN_IOS;
    std::string CN_Android;

    std::string GetIOS() const override;
    std::string GetAndroid() const override;
    std::string mainID() const override;
};

}  // namespace vt
