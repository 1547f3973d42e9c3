#pragma once

#include <string_view>
#include <vector>

#include "platform/device/Store.h"

namespace vt {

/// Everything that the settings sell for money, each product once.
std::vector<Store::Listing> ListProducts();

/// Gives the current profile what every offer of this product promises.
void GrantProduct(const StoreProduct& product);

/// Whether the id is that of the racer pass, by subscription or for a week.
bool IsRacerPassProduct(std::string_view id);

}  // namespace vt
