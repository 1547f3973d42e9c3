#pragma once

#include <string>

#include "game/amounts/UniAmountList.h"

namespace vt {

class GamePlayer;
struct UserAdditionalData;

/// A tire smoke.
struct SmokeData {
    std::string SmokeName;
    UniAmountList Price;  ///< empty for a free one

    bool HasPrice() const { return !Price.Items.empty(); }
    bool IsOwnedBy(const GamePlayer& player) const;
    /// None equipped means the first smoke of the catalogue.
    bool IsInUse(const UserAdditionalData& worn) const;
};

}  // namespace vt
