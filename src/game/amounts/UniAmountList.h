#pragma once

#include <string>
#include <vector>

#include "game/amounts/UniAmount.h"

namespace vt {

/// Amounts that go together: a price that is paid whole or not at all, or one bundle of rewards.
struct UniAmountList {
    std::vector<UniAmount> Items;

    /// The price as a car of this type pays it.
    UniAmountList GetExapndedByType(MetaGame::Type carType) const;
    /// Whether the current profile can pay everything; with `apply` it then does.
    bool Spend(bool apply = true) const;
    /// Names the first currency that is short, if any is.
    void NotEnoughToast() const;
    std::string ToString() const;
};

}  // namespace vt
