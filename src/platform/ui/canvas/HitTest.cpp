/*
 * Finds graphics by scanning the root canvases that reach the screen and turning the order of
 * drawing around. TopmostFirst does the scan and the ordering, and the public queries differ in
 * the filter that they pass to it. TakesRayAt needs no scan: it tests the point against the
 * graphic's hit box and climbs the tree for masks, so it can be asked again and again about a list
 * from RayTargets.
 */
#include "platform/ui/canvas/HitTest.h"

#include <algorithm>
#include <tuple>

#include "platform/render/scene/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScan.h"
#include "platform/ui/canvas/Canvases.h"
#include "platform/ui/canvas/Masks.h"

namespace vt {
namespace {

/// Grows towards the viewer, as the order of drawing does: overlay or not, camera order, sort order, nearness.
using Height = std::tuple<bool, int, int, float>;

Height HeightOf(const Canvas& root, int sortOrder) {
    const Ref<Camera> camera = root.GetCamera();
    if (!camera) {
        // Tuples compare from the left, so an overlay's `true` puts it above everything that a
        // camera shows, whatever the sort orders.
        return {!root.IsInWorld(), 0, sortOrder, 0};
    }
    // Depth is negated so that nearer compares as higher: 5 units away gives -5, which beats -20.
    return {false, camera->order, sortOrder, -camera->WorldToViewport(root.GetNode().Position()).z};
}

bool ReachesScreen(const Canvas& root) {
    const Ref<Camera> camera = root.GetCamera();
    // A camera that draws into a target does not put its canvas on the screen, and a canvas in the
    // world without a camera cannot be aimed at.
    return camera ? camera->IsRunning() && !camera->target : !root.IsInWorld();
}

std::vector<Ref<Graphic>> TopmostFirst(FunctionRef<bool(const ShownGraphic&)> isWanted) {
    std::vector<std::pair<Height, Graphic*>> found;
    for (const Canvas* root : Canvases::Get().ShownRoots()) {
        for (const ShownGraphic& shown : ReachesScreen(*root) ? ScanCanvas(*root) : std::vector<ShownGraphic>()) {
            // The Push and Pop entries of a mask would list its graphic two more times.
            if (shown.maskStep == MaskStep::None && isWanted(shown)) {
                found.emplace_back(HeightOf(*root, shown.sortOrder), shown.graphic);
            }
        }
    }
    // Sorting upwards and reading backwards puts the later drawn of two equals first; a stable
    // sort downwards would put it last.
    std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });

    std::vector<Ref<Graphic>> graphics;
    for (auto entry = found.rbegin(); entry != found.rend(); ++entry) {
        graphics.emplace_back(entry->second);
    }
    return graphics;
}

bool TakesRays(const ShownGraphic& shown) {
    return shown.graphic->rayTarget && shown.blocksRays;
}

bool Covers(const Rect& rect, const Box2& box, Vec2 screenPoint) {
    const std::optional<Vec2> local = rect.ScreenToLocal(screenPoint);
    return local && box.Contains(*local);
}

bool PassesMasksAbove(const Node& node, Vec2 screenPoint) {
    const Canvas* canvas = node.Peek<Canvas>();
    // A canvas with its own order escapes the masks above it, just as in the scan. Masks on its
    // own node still count for what is below, since they are tested before the climb arrives here.
    if (!node.Parent() || (canvas != nullptr && canvas->sortOrder)) {
        return true;
    }

    const Node& above = *node.Parent();
    const RectMask* window = PeekEnabled<RectMask>(above);
    const SpriteMask* shape = PeekEnabled<SpriteMask>(above);
    if (window != nullptr && !Covers(window->GetRect(), window->padding.Inside(window->GetRect().Box()), screenPoint)) {
        return false;
    }
    return (shape == nullptr || shape->GetRect().ContainsScreenPoint(screenPoint)) &&
           PassesMasksAbove(above, screenPoint);
}

}  // namespace

std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint) {
    return TopmostFirst(
        [&](const ShownGraphic& shown) { return TakesRays(shown) && TakesRayAt(*shown.graphic, screenPoint); });
}

std::vector<Ref<Graphic>> RayTargets() {
    return TopmostFirst([](const ShownGraphic& shown) { return TakesRays(shown); });
}

bool TakesRayAt(const Graphic& target, Vec2 screenPoint) {
    return Covers(target.GetRect(), target.HitBox(), screenPoint) && PassesMasksAbove(target.GetNode(), screenPoint);
}

std::vector<Ref<Graphic>> VisibleGraphics() {
    // Either factor at zero hides the graphic, so one that its mask does not show drops out here.
    return TopmostFirst([](const ShownGraphic& shown) { return shown.alpha * shown.graphic->GetColor().a > 0; });
}

}  // namespace vt
