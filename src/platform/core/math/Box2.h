#pragma once

#include "platform/core/math/Types.h"

namespace vt {

/// A rectangle whose edges follow the axes. It holds its `min` edges but not its `max` ones, so that of two
/// neighbours only one takes a touch on their border.
struct Box2 {
    Vec2 min;
    Vec2 max;

    static Box2 FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Box2& other) const { return !Intersection(other).IsEmpty(); }

    /// Empty when the two do not overlap.
    Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    /// The smallest rectangle around both.
    Box2 Union(const Box2& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Box2&) const = default;
};

}  // namespace vt
