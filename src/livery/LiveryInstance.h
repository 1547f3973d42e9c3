#pragma once

#include <cstdint>

#include "platform/core/math/Color.h"

namespace vt {

/// The ids of the layers that colour a piece of the car. Sticker ids lie below them.
enum class LiverySpecialID : int32_t { MAINCOLOR = 65000, SECONDARYCOLOR, WINDOWCOLOR, GROUNDLIGHTCOLOR, RIMCOLOR };

/// A position or a size in the whole steps that a layer is stored in.
struct LiveryVector {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const LiveryVector&) const = default;
};

/// One layer of a livery: a sticker, or a special colour, which uses only `ID` and `c`.
struct LiveryInstance {
    uint16_t ID = 0;  ///< a sticker type, or a LiverySpecialID
    Color c;
    uint8_t t = 0;               ///< index in the sticker's palette group
    LiveryVector p{1024, 1024};  ///< position on the livery map, 0 to 2047
    int32_t r = 0;               ///< rotation in 512ths of a turn
    LiveryVector s{128, 128};    ///< size along the scale curve, 0 to 255
    bool m = false;              ///< mirrored onto the other side of the car
    bool h = false;              ///< hidden
    uint8_t f = 0;               ///< flips: bit 0 horizontal, bit 1 vertical

    // Not stored.
    bool isActive = false;  ///< the editor is working on this layer

    bool isSpecial() const { return ID >= static_cast<uint16_t>(LiverySpecialID::MAINCOLOR); }
};

}  // namespace vt
