#pragma once

#include <cstdint>

namespace vt {

/// What the marker over a car can show. An emoji set has a sprite of each name but BOOST.
enum class Emotion : int32_t { NONE, DEFAULT, KISS, COOL, HAPPY, DISDAIN, TEARS, ANGRY, SHAME, DESPAIR, BOOST };

}  // namespace vt
