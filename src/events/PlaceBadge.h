#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/Ref.h"

namespace vt {

class Image;
class Sprite;

/// The badge of a place on an event's board: each of the first places has a picture of its own, shown untinted, and
/// the places after them take the colours in turn. `index` is the place less one.
void ShowPlaceBadge(Image& badge, const std::vector<Ref<Sprite>>& pictures, const std::vector<Color>& colors,
                    int32_t index);

}  // namespace vt
