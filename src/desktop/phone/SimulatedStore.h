#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/phone/PhoneDialogs.h"
#include "platform/device/Store.h"

namespace vt {

/// Knows every product that it is asked about, and prices it in dollars.
class SimulatedStore final : public Store {
public:
    explicit SimulatedStore(PhoneDialogs& dialogs) : dialogs(dialogs) {}

    /// While it is set, the store does not open.
    std::optional<Failure> failure;
    /// Products that the store does not know, and so leaves out of what it describes.
    std::set<std::string, std::less<>> unknown;

    void Open(const std::vector<Listing>& listings, Listener newListener) override;

    /// Offers a product on the store's own page, as a promotion does. Throws for one that is not listed.
    void Promote(std::string_view id);

private:
    PhoneDialogs& dialogs;
    Listener listener;
    std::vector<StoreProduct> products;
    int sales = 0;
};

}  // namespace vt
