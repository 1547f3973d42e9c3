#pragma once

#include "platform/ui/Rect.h"
#include "tests/support/Near.h"

namespace vt {

/// Compares a node's rectangle with its left, bottom, right and top edges in screen pixels.
inline testing::AssertionResult StandsAt(Ref<Node> node, Vec4 edges) {
    const Box2 box = node->Get<Rect>()->ScreenBox();
    return testing::AssertionResult(glm::distance(Vec4(box.min, box.max), edges) < 0.05f)
           << fmt::format("{} stands at ({}, {}, {}, {})", node->Path(), box.min.x, box.min.y, box.max.x, box.max.y);
}

}  // namespace vt
