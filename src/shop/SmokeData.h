#pragma once

#include <string>

#include "game/amounts/UniAmountList.h"

namespace vt {

/// A tire smoke.
struct SmokeData {
    std::string SmokeName;
    UniAmountList Price;  ///< empty for a free one

    bool HasPrice() const { return !Price.Items.empty(); }
};

}  // namespace vt
