/*
 * Sizes, scales and poses a root canvas so that its rectangle covers the screen. OnPlaced keeps
 * `parent` current, and Root, GetCamera and PixelsPerUnit read through that link, which also stops
 * FitToScreen for a nested canvas. Waking registers the canvas and fits it at once, as both
 * setters do, and Canvases fits it again at the start of each frame.
 */
#include "platform/ui/canvas/Canvas.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/canvas/Canvases.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/pointer/Pointer.h"

namespace vt {

VT_CLASS(Canvas, Element, sortOrder, camera, distance, world);

void Canvas::SetCamera(Ref<Camera> value) {
    camera = value;
    FitToScreen();
}

void Canvas::SetDesignSize(Vec2 units) {
    designSize = units;
    FitToScreen();
}

float Canvas::PixelsPerUnit() const {
    const Ref<Camera> viewer = GetCamera();
    const Vec2 ratio = (viewer ? viewer->PixelSize() : Screen::Size()) / Root().designSize;
    // The smaller ratio lets the whole design size fit: 1500 by 3000 pixels over 750 by 1333 units
    // give 2 and about 2.25, so a unit is 2 pixels and the height shows 1500 units.
    return std::min(ratio.x, ratio.y);
}

Edges Canvas::UnsafeEdges() const {
    const Vec2 low = Screen::SafeArea().min / PixelsPerUnit();
    const Vec2 high = (Screen::Size() - Screen::SafeArea().max) / PixelsPerUnit();
    return {low.x, high.y, high.x, low.y};
}

void Canvas::FitToScreen() {
    if (parent || world || !GetNode().IsActiveInTree()) {
        return;
    }

    coversScreen = true;
    const Vec2 size = (camera ? camera->PixelSize() : Screen::Size()) / PixelsPerUnit();
    GetRect().SetSize(size);

    Node& node = GetNode();
    const Quat rotation = camera ? camera->GetNode().Rotation() : Quat();
    if (node.Rotation() != rotation) {
        node.SetRotation(rotation);
    }

    if (camera) {
        StandBefore(*camera, size.y);
    } else {
        node.SetLocalScale(Vec3(PixelsPerUnit()));
        node.SetPosition(Vec3(Screen::Size() * GetRect().Pivot(), 0));
    }
}

void Canvas::StandBefore(const Camera& viewer, float height) {
    const Vec3 bottom = viewer.ViewportToWorld({0, 0, distance});
    const Vec3 top = viewer.ViewportToWorld({0, 1, distance});
    // A view 50 world units tall at `distance`, shared among 1500 interface units, gives a scale
    // of 1/30.
    GetNode().SetLocalScale(Vec3(glm::distance(bottom, top) / height));
    GetNode().SetPosition(viewer.ViewportToWorld(Vec3(GetRect().Pivot(), distance)));
}

void Canvas::OnWake() {
    Canvases::Get().Add(*this);
    Pointer::Start();
    FitToScreen();
}

void Canvas::OnEnable() {
    Layout::ResumeHidden();
}

void Canvas::OnDestroy() {
    Canvases::Get().Remove(*this);
}

void Canvas::OnPlaced(Keep) {
    const Ref<Node> above = GetNode().Parent();
    parent = above ? above->GetInParents<Canvas>() : nullptr;

    // Clearing the flag undoes the fitted scale and size just once, when a former root gains a
    // parent. A canvas that never covered the screen keeps its own.
    if (parent && std::exchange(coversScreen, false)) {
        GetNode().SetLocalScale(Vec3(1));
        GetRect().SetOffsets({}, {});
    }
}

}  // namespace vt
