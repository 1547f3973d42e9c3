#pragma once

#include <string>
#include <utility>

namespace vt {

/// A one-time deal that the player has bought.
struct SpecialDealState {
    bool processed = false;
    std::string id;

    SpecialDealState() = default;
    SpecialDealState(std::string dealId, bool isProcessed) : processed(isProcessed), id(std::move(dealId)) {}
};

}  // namespace vt
