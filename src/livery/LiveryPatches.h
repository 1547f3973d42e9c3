#pragma once

#include "platform/core/math/Types.h"

namespace vt {

/// A plain rectangle in a bottom corner of every livery texture, on which a piece of the car finds its colour.
/// It is measured from the middle of the texture, which is kMapUnits wide.
struct LiveryPatch {
    static constexpr float kMapUnits = 1024;

    Vec2 center;
    Vec2 size;

    Vec2 Uv() const { return 0.5f + center / kMapUnits; }
};

/// For whatever keeps a colour of its own, such as the lamps.
inline constexpr LiveryPatch kWhitePatch{{496, -496}, {32, 32}};
inline constexpr LiveryPatch kSecondaryPatch{{-496, -496}, {32, 32}};
inline constexpr LiveryPatch kWindowPatch{{-480, -432}, {64, 32}};
inline constexpr LiveryPatch kGroundLightPatch{{-496, -464}, {32, 32}};
inline constexpr LiveryPatch kRimPatch{{-488, -392}, {48, 48}};

}  // namespace vt
