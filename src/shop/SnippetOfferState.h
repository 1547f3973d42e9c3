#pragma once

#include <cstdint>

#include "game/amounts/UniAmount.h"

namespace vt {

/// One offer drawn for the player in the blueprint shop or an event's shop.
struct SnippetOfferState {
    UniAmount Reward;
    UniAmount Cost;
    int32_t Left = 0;  ///< purchases left; negative for unlimited
    float Discnt = 0;  ///< ratio to the full price
};

}  // namespace vt
