#pragma once

#include <vector>

#include "game/amounts/UniAmount.h"

namespace vt {

/// Amounts that go together: a price that is paid whole or not at all, or one bundle of rewards.
struct UniAmountList {
    std::vector<UniAmount> Items;
};

}  // namespace vt
