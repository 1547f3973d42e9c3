/*
 * Walks a root canvas's tree depth first and lists what is in view, with the alpha, clip, mask
 * depth and sort order that each graphic inherits. This state is passed down by value, so what one
 * branch changes does not reach its siblings. A canvas or group acts on the graphic of its own
 * node too, while a mask acts only on the nodes below. Boxes are compared in the root's space,
 * where the clip is kept as well.
 */
#include "platform/ui/canvas/CanvasScan.h"

#include <algorithm>

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Masks.h"
#include "platform/ui/graphics/Graphic.h"

namespace vt {
namespace {

/// Unlike an overlap, this holds for a box with no area, whose label may well spill out of it.
bool Touches(const Box2& box, const Box2& window) {
    const Box2 shared = box.Intersection(window);
    // Zero passes, so boxes that share only an edge still touch; a negative length means that they
    // lie apart.
    return shared.Width() >= 0 && shared.Height() >= 0;
}

class Scanner {
public:
    explicit Scanner(const Canvas& root) : worldToRoot(glm::inverse(root.GetNode().LocalToWorld())) {
        // In the world there is no screen box to test against, so only masks and the graphic's own
        // culling leave things out.
        if (!root.IsInWorld()) {
            screen = root.GetRect().Box();
        }
    }

    /// `state` is what the nodes above hand down.
    void Visit(const Node& node, ShownGraphic state) {
        if (!node.IsActive() || !EnterCanvas(node, state)) {
            return;
        }
        EnterGroup(node, state);

        Graphic* graphic = PeekEnabled<Graphic>(node);
        const bool isInView = graphic != nullptr && IsInView(*graphic, state);
        const SpriteMask* shape = graphic != nullptr ? PeekEnabled<SpriteMask>(node) : nullptr;
        state.graphic = graphic;
        if (isInView) {
            shown.push_back(state);
            // A mask's hidden graphic stays in the list at alpha 0, because hit testing goes by
            // the list and can still find it there.
            shown.back().alpha *= shape == nullptr || shape->showGraphic ? 1 : 0;
        }

        if (shape == nullptr) {
            VisitChildren(node, state);
        } else if (isInView) {
            // When the masking graphic is out of view, its whole branch is skipped, as nothing
            // below could show through it.
            VisitMasked(node, state);
        }
    }

    std::vector<ShownGraphic> shown;

private:
    static bool EnterCanvas(const Node& node, ShownGraphic& state) {
        const Canvas* canvas = node.Peek<Canvas>();
        if (canvas != nullptr && canvas->sortOrder) {
            state.sortOrder = *canvas->sortOrder;
            // Sorting can carry these graphics out from between the Push and Pop of a mask above,
            // so they must not count on it. Alpha and blocksRays are still inherited.
            state.clip.reset();
            state.maskDepth = 0;
        }
        return canvas == nullptr || canvas->IsEnabled();
    }

    static void EnterGroup(const Node& node, ShownGraphic& state) {
        if (const CanvasGroup* group = PeekEnabled<CanvasGroup>(node)) {
            state.alpha *= std::clamp(group->alpha, 0.f, 1.f);
            state.blocksRays = state.blocksRays && group->blocksRays;
        }
    }

    void VisitMasked(const Node& node, ShownGraphic state) {
        shown.push_back(state);
        shown.back().maskStep = MaskStep::Push;

        ShownGraphic inside = state;
        // For an outermost mask, Push and Pop both carry depth 0 and the graphics between them
        // depth 1; a mask nested there pushes at 1.
        ++inside.maskDepth;
        VisitChildren(node, inside);

        shown.push_back(state);
        shown.back().maskStep = MaskStep::Pop;
    }

    void VisitChildren(const Node& node, ShownGraphic state) {
        if (const RectMask* mask = PeekEnabled<RectMask>(node)) {
            const Box2 window = InRootSpace(node, mask->padding.Inside(mask->GetRect().Box()));
            state.clip = state.clip ? state.clip->Intersection(window) : window;
        }
        for (const Node* child : node.Children()) {
            Visit(*child, state);
        }
    }

    bool IsInView(const Graphic& graphic, const ShownGraphic& state) const {
        const Box2 box = InRootSpace(graphic.GetNode(), graphic.GetRect().Box());
        return !graphic.IsCulled() && (!screen || Touches(box, *screen)) && (!state.clip || Touches(box, *state.clip));
    }

    Box2 InRootSpace(const Node& node, const Box2& box) const {
        const Mat4 toRoot = worldToRoot * node.LocalToWorld();
        const Vec2 center = toRoot * Vec4(box.Center(), 0, 1);
        // Adding the absolute sides gives the half size of the upright box: 4 by 2 turned a
        // quarter gives (0, 4) and (2, 0), so the reach is (1, 2).
        const Vec2 reach = (glm::abs(Vec2(toRoot[0]) * box.Width()) + glm::abs(Vec2(toRoot[1]) * box.Height())) / 2.f;
        return {center - reach, center + reach};
    }

    Mat4 worldToRoot;
    std::optional<Box2> screen;
};

}  // namespace

std::vector<ShownGraphic> ScanCanvas(const Canvas& root) {
    Scanner scanner(root);
    scanner.Visit(root.GetNode(), {});
    if (!std::ranges::is_sorted(scanner.shown, {}, &ShownGraphic::sortOrder)) {
        // The sort has to be stable, since graphics of one order rely on tree order, and a mask on
        // its Push coming before its Pop.
        std::ranges::stable_sort(scanner.shown, {}, &ShownGraphic::sortOrder);
    }
    return std::move(scanner.shown);
}

}  // namespace vt
