#pragma once

#include "platform/core/math/Color.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// One colour that many views share.
class SimpleColor : public Asset {
public:
    Color color;
};

}  // namespace vt
