#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/text/Decimal.h"

namespace vt {

/// A language and country whose way of writing prices suits a currency.
class MoneyLocale {
public:
    /// Finds a locale whose country pays in `currencyCode` ("EUR"): one of `preferredCountry` ("DE") if there is one,
    /// otherwise the first. Case is ignored. It walks every known locale, so keep the result.
    static std::optional<MoneyLocale> Find(std::string_view currencyCode, std::string_view preferredCountry);

    /// As in "de-DE".
    const std::string& Name() const { return name; }

    /// The amount with the currency's symbol and usual decimals: "1.234,50 €".
    std::string Write(Decimal amount) const;

private:
    explicit MoneyLocale(std::string name) : name(std::move(name)) {}

    std::string name;
};

}  // namespace vt
