#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// Colours that views pick by position.
class SimpleColorSet : public Asset {
public:
    std::vector<Color> Colors;
};

}  // namespace vt
