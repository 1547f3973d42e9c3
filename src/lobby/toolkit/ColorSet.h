#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/content/Assets.h"

namespace vt {

struct ColorSetItem {
    std::string Name;
    vt::Color Color;
};

/// Colours that views look up by a name they work out, such as a league's.
class ColorSet : public Asset {
public:
    static constexpr Color kMissingColor{1, 0, 1, 1};

    std::vector<ColorSetItem> Colors;

    /// The first colour of exactly this name. A missing one is invisible, but glares in a debug build.
    Color Get(std::string_view colorName) const;
};

}  // namespace vt
