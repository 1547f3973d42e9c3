#pragma once

#include <array>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Edges.h"

namespace vt {

/// A node's rectangle, held by anchors in the nearest Rect above it. Lengths are interface units, and y is up.
/// It starts out filling that parent; docs/interface.md shows how content places it.
///
/// The pivot stands at the node's position, so either may be set, and every read is right at once after a set.
/// Only what a Row, Column, Grid or SizeFitter decides waits for the end of the frame, or for Layout::RebuildNow.
class Rect final : public Component {
public:
    /// The corners that the rectangle is tied to, in shares of the parent. Where they differ, it stretches with it.
    Box2 Anchors() const { return anchors; }
    /// Keeps the anchored position and the size delta.
    void SetAnchors(Box2 shares);

    /// The point that the rectangle turns and grows about, in shares of itself.
    Vec2 Pivot() const { return pivot.value_or(Vec2(0.5f)); }
    void SetPivot(Vec2 shares);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return at + (Vec2(GetNode().LocalPosition()) - placedAt); }
    void SetAnchoredPosition(Vec2 position);

    /// How much larger the rectangle is than the space between its anchors: its size, where they meet.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// From the lower left anchor to that corner, and the same for the upper right. Setting one keeps the other.
    Vec2 MinOffset() const { return AnchoredPosition() - sizeDelta * Pivot(); }
    Vec2 MaxOffset() const { return MinOffset() + sizeDelta; }
    void SetMinOffset(Vec2 offset) { SetOffsets(offset, MaxOffset()); }
    void SetMaxOffset(Vec2 offset) { SetOffsets(MinOffset(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the node's own space, where the pivot is the origin.
    const Box2& Box() const { return box; }
    Vec2 Size() const { return box.Size(); }
    float Width() const { return box.Width(); }
    float Height() const { return box.Height(); }
    void SetSize(Vec2 value);
    void SetWidth(float value) { SetLength(kHorizontal, value); }
    void SetHeight(float value) { SetLength(kVertical, value); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around the rectangle in another node's space.
    Box2 BoxIn(const Node& space) const;
    /// The upright box around the rectangle in screen pixels, as its canvas shows it.
    Box2 ScreenBox() const;
    /// Where a screen point meets the rectangle's plane, in the node's own space. None when the plane is out of sight.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// The nearest Rect above, if any. Nodes without one are looked through.
    Rect* Parent() const;

    /// The length that content or code gave the rectangle, which layouts take as its wish and do not change.
    std::optional<float> OwnLength(Dimension dimension) const;
    /// For layouts: changes a length about the pivot.
    void FitLength(Dimension dimension, float length);
    /// For layouts: `start` is the distance from the parent's left or top edge.
    void Arrange(Dimension dimension, float start, float length);

    void OnLoaded() override { OnFieldsChanged(); }
    void OnFieldsChanged() override;

private:
    VT_DESCRIBED;
    friend class Layout;

    static constexpr float kNoLength = -1;

    void OnPlaced(Keep keep) override;

    void SetLength(Dimension dimension, float length);
    void ResolveShorthand();
    void FixLength(Dimension dimension, float length);
    void NoteOwnLengths();

    Box2 ParentBox() const;
    Vec2 AnchorSpan() const { return ParentBox().Size() * anchors.Size(); }
    Vec2 AnchorPointIn(const Box2& parentBox) const;
    /// Takes a move of the node into `at`.
    void FollowNode();
    /// Moves the node to where the fields say, and the rectangles below along with it.
    void Place();
    static void PlaceBelow(const Node& node);

    Box2 anchors = SharesOf(Anchor::Fill);
    std::optional<Vec2> pivot;
    Vec2 at;
    Vec2 sizeDelta;

    // Content's shorthand, which is turned into the fields above and then emptied.
    std::optional<Anchor> anchor;
    std::optional<Vec2> size;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<Edges> margin;

    Vec2 ownSize{kNoLength};
    Vec2 placedAt;     ///< the node's local position when it last agreed with `at`
    Vec2 placedDelta;  ///< the size delta that `box` was made from
    Box2 box;
    bool awaitsLayout = false;
};

}  // namespace vt
