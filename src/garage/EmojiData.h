#pragma once

#include <string>

#include "game/amounts/UniAmountList.h"

namespace vt {

/// An emoji that a car can show in a race.
struct EmojiData {
    std::string EmojiName;  ///< also the name of its sprite set
    UniAmountList Price;    ///< empty for a free one

    bool HasPrice() const { return !Price.Items.empty(); }
};

}  // namespace vt
