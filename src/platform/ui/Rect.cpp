/*
 * Computes a rectangle's box and its node's position from the parent's box, the anchors, the pivot
 * and sizeDelta. Setters and field changes end in Place, which moves the node and, if the box has
 * changed, places the rects below, invalidates the layout and tells the running elements.
 * Positions can also be changed on the node itself, so FollowNode runs before at or placedAt is
 * replaced. ownSize holds the lengths asked for, apart from those that a layout assigns.
 */
#include "platform/ui/Rect.h"

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/Element.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/Layout.h"

namespace vt {
namespace {

template <class Projection>
Box2 BoxAround(const std::array<Vec3, 4>& corners, Projection project) {
    // Starts inside out, so that the first corner sets all sides. A rotated rect yields the
    // upright box around it.
    Box2 around{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec3& corner : corners) {
        const Vec2 point = project(corner);
        around = around.Union({point, point});
    }
    return around;
}

// Null without a Canvas or without a camera on it; the callers then take world coordinates as
// screen coordinates.
Ref<Camera> CameraOf(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

}  // namespace

VT_CLASS(Rect, Component, anchor, at, size, width, height, margin, pivot, anchors, sizeDelta, ownSize, placedAt,
         placedDelta);

void Rect::SetAnchors(Box2 shares) {
    anchors = shares;
    Place();
}

void Rect::SetPivot(Vec2 shares) {
    pivot = shares;
    Place();
}

void Rect::SetAnchoredPosition(Vec2 position) {
    // FollowNode overwrites at, so the new position has to be assigned after it.
    FollowNode();
    at = position;
    Place();
}

void Rect::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    NoteOwnLengths();
    Place();
}

// The offsets count from the lower and upper anchor corners. With a centred pivot, (10, 20) and
// (110, 60) give a position of (60, 40) and a delta of (100, 40).
void Rect::SetOffsets(Vec2 min, Vec2 max) {
    FollowNode();
    at = min + (max - min) * Pivot();
    SetSizeDelta(max - min);
}

void Rect::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void Rect::SetLength(Dimension dimension, float length) {
    if (std::exchange(ownSize[dimension], length) != length) {
        Layout::Invalidate(*this);
    }
    FitLength(dimension, length);
}

std::array<Vec3, 4> Rect::WorldCorners() const {
    const auto corner = [this](float x, float y) { return GetNode().PointToWorld({x, y, 0}); };
    return {corner(box.min.x, box.min.y), corner(box.min.x, box.max.y), corner(box.max.x, box.max.y),
            corner(box.max.x, box.min.y)};
}

Box2 Rect::BoxIn(const Node& space) const {
    return BoxAround(WorldCorners(), [&](Vec3 corner) { return space.PointToLocal(corner); });
}

Box2 Rect::ScreenBox() const {
    const Ref<Camera> camera = CameraOf(GetNode());
    return BoxAround(WorldCorners(), [&](Vec3 corner) { return camera ? camera->WorldToScreen(corner) : corner; });
}

// Intersects the ray through the screen point with the plane of the node's x and y axes.
std::optional<Vec2> Rect::ScreenToLocal(Vec2 screenPoint) const {
    const Node& node = GetNode();
    const Ref<Camera> camera = CameraOf(node);
    const Ray ray = camera ? camera->ScreenRay(screenPoint) : Ray{Vec3(screenPoint, 0)};

    const Vec3 normal = glm::cross(Vec3(node.LocalToWorld()[0]), Vec3(node.LocalToWorld()[1]));
    const float distance = glm::dot(node.Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    // A ray parallel to the plane, or a node scaled to nothing, makes the distance infinite or
    // NaN. Behind a camera nothing is hit, but without one the plane may lie on either side.
    if (!std::isfinite(distance) || (camera && distance < 0)) {
        return std::nullopt;
    }
    return Vec2(node.PointToLocal(ray.PointAt(distance)));
}

bool Rect::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && box.Contains(*local);
}

Rect* Rect::Parent() const {
    const Ref<Node> above = GetNode().Parent();
    return above ? above->GetInParents<Rect>().Get() : nullptr;
}

// A negative length means that none was asked for; 0 is a real wish.
std::optional<float> Rect::OwnLength(Dimension dimension) const {
    return ownSize[dimension] >= 0 ? std::optional(ownSize[dimension]) : std::nullopt;
}

// Place adds the anchors' span back, so a length of 300 over a span of 400 needs a delta of -100.
// ownSize stays as it was.
void Rect::FitLength(Dimension dimension, float length) {
    sizeDelta[dimension] = length - AnchorSpan()[dimension];
    Place();
}

// Start counts from the left or from the top. With start 10, length 40 and a centred pivot, at
// becomes 30 across or -30 down, where y runs upwards.
void Rect::Arrange(Dimension dimension, float start, float length) {
    const float share = Pivot()[dimension];
    FollowNode();
    anchors.min[dimension] = anchors.max[dimension] = dimension == kHorizontal ? 0 : 1;
    at[dimension] = dimension == kHorizontal ? start + length * share : -start - length * (1 - share);
    sizeDelta[dimension] = length;
    Place();
}

void Rect::OnFieldsChanged() {
    ResolveShorthand();
    // Needs the resolved sizeDelta, and must precede Place, which sets placedDelta equal to it.
    NoteOwnLengths();
    Place();
}

void Rect::OnPlaced(Keep keep) {
    if (keep == Keep::WorldPose) {
        FollowNode();
        // Chosen so that Place arrives at the position the node already has.
        at = placedAt - AnchorPointIn(ParentBox());
    }
    Place();
}

// Lengths come before the margin because they can collapse the anchors, and a margin shrinks only
// stretched directions. The fields are cleared at the end, so that another call does not add the
// margin twice.
void Rect::ResolveShorthand() {
    if (anchor) {
        anchors = SharesOf(*anchor);
        // Without a pivot of its own, a rect held at TopLeft turns about (0, 1) and a filling one
        // about its centre.
        pivot = pivot.value_or(anchors.Center());
    }

    FixLength(kHorizontal, width.value_or(size.value_or(Vec2()).x));
    FixLength(kVertical, height.value_or(size.value_or(Vec2()).y));

    if (margin) {
        // A margin of 24 takes 48 off both lengths of a filling rect, but moves one held at
        // TopLeft by (24, -24) and keeps its size.
        at += margin->LeftBottom() * (1.f - Pivot()) - margin->RightTop() * Pivot();
        sizeDelta -= margin->Total() * glm::sign(anchors.Size());
    }

    anchor.reset();
    size.reset();
    width.reset();
    height.reset();
    margin.reset();
}

// A length of 0 stands for one not given. A width of 200 on a filling rect with a centred pivot
// puts both horizontal anchors at 0.5.
void Rect::FixLength(Dimension dimension, float length) {
    if (length > 0) {
        anchors.min[dimension] = anchors.max[dimension] = glm::mix(anchors.min, anchors.max, Pivot())[dimension];
        sizeDelta[dimension] = length;
    }
}

// A length that is written back unchanged may be a layout's own doing, and must not become a wish.
void Rect::NoteOwnLengths() {
    for (const Dimension dimension : {kHorizontal, kVertical}) {
        // A new member of a layout is still stretched, but a positive delta can only be meant as its length.
        const bool isLength = anchors.Size()[dimension] == 0 || sizeDelta[dimension] > 0;
        if (isLength && sizeDelta[dimension] != placedDelta[dimension]) {
            // Negative deltas become 0, as a negative ownSize would mean no wish.
            ownSize[dimension] = std::max(sizeDelta[dimension], 0.f);
        }
    }
}

Box2 Rect::ParentBox() const {
    const Rect* parent = Parent();
    return parent != nullptr ? parent->box : Box2();
}

Vec2 Rect::AnchorPointIn(const Box2& parentBox) const {
    return parentBox.min + parentBox.Size() * (anchors.min + anchors.Size() * Pivot());
}

void Rect::FollowNode() {
    at = AnchoredPosition();
    placedAt = GetNode().LocalPosition();
}

void Rect::Place() {
    Node& node = GetNode();
    const Box2 parentBox = ParentBox();

    FollowNode();
    placedAt = AnchorPointIn(parentBox) + at;
    placedDelta = sizeDelta;
    node.SetLocalPosition(Vec3(placedAt, node.LocalPosition().z));

    // A parent 400 wide, anchors from 0 to 1 and a delta of -48 give a width of 352. The box is
    // relative to the pivot, so a centred one runs from -176 to 176.
    const Vec2 newSize = parentBox.Size() * anchors.Size() + sizeDelta;
    const Box2 newBox = Box2::FromSize(-newSize * Pivot(), newSize);
    // The rects below depend on the box alone, so a mere move ends here.
    if (std::exchange(box, newBox) == newBox) {
        return;
    }

    // Comes before OnResized, so that elements find the rects below already placed.
    PlaceBelow(node);
    Layout::Invalidate(*this);
    for (Component* component : node.Components()) {
        if (auto* element = component->IsRunning() ? dynamic_cast<Element*>(component) : nullptr) {
            element->Guard([&] { element->OnResized(); });
        }
    }
}

// Passes through nodes without a Rect and stops at the first Rect on each branch, whose own Place
// continues downwards if its box changes.
void Rect::PlaceBelow(const Node& node) {
    for (const Node* child : node.Children()) {
        if (Rect* rect = child->Peek<Rect>()) {
            // While a tree loads, a parent is finished before the children whose fields have already been read.
            rect->OnFieldsChanged();
        } else {
            PlaceBelow(*child);
        }
    }
}

}  // namespace vt
