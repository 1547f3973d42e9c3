#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math/Box2.h"
#include "platform/core/reflect/Described.h"

namespace vt {

/// Distances inwards from the four sides of a rectangle: a margin or a padding.
/// Content writes `24`, `[horizontal, vertical]`, `[left, top, right, bottom]` or `{top: 24}`.
class Edges {
public:
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Edges() = default;
    explicit Edges(float all) : Edges(all, all, all, all) {}
    Edges(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    static Edges FromText(std::string_view text);

    Vec2 LeftTop() const { return {left, top}; }
    Vec2 LeftBottom() const { return {left, bottom}; }
    Vec2 RightTop() const { return {right, top}; }
    /// What the edges take from a width and a height.
    Vec2 Total() const { return LeftBottom() + RightTop(); }

    Box2 Inside(const Box2& box) const { return {box.min + LeftBottom(), box.max - RightTop()}; }
    Box2 Around(const Box2& box) const { return {box.min - LeftBottom(), box.max + RightTop()}; }

    void OnAfterDeserialize();

private:
    VT_DESCRIBED;

    std::vector<float> list;  ///< only while content is read
};

}  // namespace vt
