/*
 * Works out from the scene what is drawn, where it lies on the screen and which point would work
 * it. Visibility rests on the graphics drawn and on rectangles clipped by masks and the screen.
 * Aiming tries a grid of points in the clipped part and asks Landings what each one hits. AimToTap
 * is the common path behind Aim::ToTap, TappableNodes and the screen description. A Landings
 * object keeps its first look at the screen, so it must not be used past a change of the scene.
 */
#include "tools/playtest/Sight.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/core/text/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/canvas/Masks.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/pointer/Pointer.h"
#include "platform/ui/text/RichText.h"

namespace vt {
namespace {

/// Where a finger tries to land along each side of a rectangle, the middle first.
constexpr float kLandingShares[]{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

bool TakesTaps(const Node& node) {
    return node.Peek<ClickHandler>() != nullptr || node.Peek<DownHandler>() != nullptr ||
           node.Peek<UpHandler>() != nullptr;
}

/// The node that a tap at or below it is meant for, whether or not it answers now.
const Node* TapTakerOf(const Node* node) {
    // The climb starts at the node itself, so a label inside a button gives the button, and a
    // button gives itself. Null means that nothing up to the root takes taps.
    while (node != nullptr && !TakesTaps(*node)) {
        node = node->Parent().Get();
    }
    return node;
}

/// A press effect listens to its button too, which does not make the button do anything.
bool IsWired(const Button& button) {
    // An owner counts as a mere effect only if it sits on the button's own node and handles
    // presses. With no bindings and no listeners, all_of is true of the empty list and the button
    // is not wired.
    const auto isEffect = [&](const Ref<Component>& owner) {
        return &owner->GetNode() == &button.GetNode() && dynamic_cast<DownHandler*>(owner.Get()) != nullptr;
    };
    return !button.onClick.bindings.empty() || !std::ranges::all_of(button.onClick.ListenerOwners(), isEffect);
}

// An empty text means that the taker answers. The hold on the pointer is tested last, as it
// concerns the whole screen and would otherwise mask a reason that lies in the node.
std::string WhyDeaf(const Node* taker) {
    if (taker == nullptr) {
        return "takes no taps";
    }
    if (const Control* control = taker->Peek<Control>(); control != nullptr && !control->IsUsable()) {
        return "is switched off";
    }
    if (const Button* button = taker->Peek<Button>(); button != nullptr && !IsWired(*button)) {
        return "is wired to nothing";
    }
    return Pointer::IsHeldOff() ? "cannot be tapped while the pointer is held off" : "";
}

// Goes by the rectangle and not by what is drawn, so a control without a graphic of its own can
// count as shown.
bool IsShown(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    return node.IsActiveInTree() && canvas && canvas->IsShown() && !VisiblePart(node).IsEmpty();
}

/// What a finger would land on, as Pointer::NodeAt tells, at the many points that aiming tries while the screen stays
/// as it is: the screen is looked over once, when first asked.
class Landings {
public:
    Ref<Node> NodeAt(Vec2 screenPoint) {
        // The optional tells "not looked yet" from "looked and found none", so an empty screen is
        // not searched again at each point.
        if (!targets) {
            targets = RayTargets();
        }
        // The first target that takes the ray wins, so the result depends on the order in which
        // RayTargets lists them.
        const auto hit = std::ranges::find_if(
            *targets, [&](const Ref<Graphic>& target) { return TakesRayAt(*target, screenPoint); });
        return hit == targets->end() ? nullptr : &(*hit)->GetNode();
    }

private:
    std::optional<std::vector<Ref<Graphic>>> targets;
};

// Tries up to 49 points, the middle first and then along the middle row. For a part at 100,200
// that is 200 wide and 100 high, these begin with 200,250 and 160,250. The outer shares find a
// control of which only an edge is uncovered. Callers make sure first that the part is not empty.
Aim FindLanding(const Node& node, Landings& landings, FunctionRef<bool(const Node&)> reaches) {
    const Box2 part = VisiblePart(node);
    for (const float y : kLandingShares) {
        for (const float x : kLandingShares) {
            const Vec2 point = part.min + part.Size() * Vec2(x, y);
            if (const Ref<Node> hit = landings.NodeAt(point); hit && reaches(*hit)) {
                return {point};
            }
        }
    }

    // No point worked, and the centre stands for all of them in the reason. If the hit there is
    // nothing, or a node that holds this one, the touch went through rather than being stopped by
    // a cover.
    const Ref<Node> cover = landings.NodeAt(part.Center());
    return {.obstacle = !cover || node.IsWithin(*cover) ? "lets touches through" : "is covered by " + cover->Path()};
}

Aim AimToTap(const Node& node, Landings& landings) {
    if (!IsShown(node)) {
        return {.obstacle = WhyHidden(node)};
    }

    const Node* taker = TapTakerOf(&node);
    if (const std::string reason = WhyDeaf(taker); !reason.empty()) {
        return {.obstacle = reason};
    }
    // A hit counts if its tap would go to the same taker, so the icon or label of a button will
    // do. A smaller button inside it will not, being its own taker.
    return FindLanding(node, landings, [&](const Node& hit) { return TapTakerOf(&hit) == taker; });
}

/// The labels that are drawn, in the order of the tree.
std::vector<Ref<Text>> VisibleLabels() {
    // The drawn graphics only filter; the order of the result comes from FindAll.
    const std::vector<Ref<Graphic>> graphics = VisibleGraphics();
    const std::unordered_set<Ref<Graphic>> visible(graphics.begin(), graphics.end());

    std::vector<Ref<Text>> labels = Scene::FindAll<Text>();
    std::erase_if(labels, [&](const Ref<Text>& label) { return !visible.contains(label); });
    return labels;
}

// Gives one line, such as: Popup/Buy  "Buy now"  [100,200 160x40]  tappable. Line breaks in the
// label are written as \n to keep it to one. The node needs a Rect, and the box is the whole
// rectangle, not just the part in view.
std::string Describe(const Node& node, Text* label) {
    std::string line = node.Path();
    if (label != nullptr) {
        line += fmt::format("  \"{}\"", Replace(PlainText(*label), "\n", "\\n"));
    }

    const Box2 box = node.Get<Rect>()->ScreenBox();
    line += fmt::format("  [{:.0f},{:.0f} {:.0f}x{:.0f}]", box.min.x, box.min.y, box.Width(), box.Height());
    if (TakesTaps(node)) {
        const Aim aim = Aim::ToTap(node);
        line += aim ? "  tappable" : fmt::format("  ({})", aim.obstacle);
    }
    if (label != nullptr) {
        line += label->Overflows() ? "  OVERFLOWS" : "";
        line += label->LacksGlyph() ? "  LACKS-GLYPH" : "";
    }
    return line + "\n";
}

}  // namespace

bool IsVisible(Node& node) {
    // With no Rect at or below the node there are no graphics to judge by, so being active
    // decides.
    if (!node.IsActiveInTree() || !node.GetInChildren<Rect>(Search::All)) {
        return node.IsActiveInTree();
    }
    return std::ranges::any_of(VisibleGraphics(),
                               [&](const Ref<Graphic>& graphic) { return graphic->GetNode().IsWithin(node); });
}

// Climbs from the node to the root and gives the nearest cause. The answer makes sense only for a
// node that is known to be hidden, since the last line always names some reason.
std::string WhyHidden(const Node& node) {
    for (const Node* above = &node; above != nullptr; above = above->Parent().Get()) {
        if (!above->IsActive()) {
            return above == &node ? "is inactive" : fmt::format("is inside {}, which is inactive", above->Path());
        }
        if (const Canvas* canvas = above->Peek<Canvas>(); canvas != nullptr && !canvas->IsEnabled()) {
            return fmt::format("is on the canvas {}, which is disabled", above->Path());
        }
    }
    return node.Get<Rect>() && VisiblePart(node).IsEmpty() ? "is out of view" : "shows nothing";
}

Box2 VisiblePart(const Node& node) {
    const Ref<Rect> rect = node.Get<Rect>();
    Box2 part = rect ? rect->ScreenBox().Intersection({{}, Screen::Size()}) : Box2();
    // Only masks above the node clip it, not one on the node itself, and disabled masks are passed
    // over.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (const RectMask* mask = PeekEnabled<RectMask>(*above)) {
            part = part.Intersection(mask->GetRect().ScreenBox());
        }
    }
    return part;
}

std::string PlainText(const Text& label) {
    // Tags are removed only where the style reads them as tags; elsewhere the player sees them as
    // typed.
    const std::string text = label.Style().richText ? RichText::Parse(label.GetText()).text : label.GetText();
    // As a player sees it: the marks that set which way a line reads are not seen.
    return Replace(Replace(text, "\u200F", ""), "\u200E", "");
}

std::vector<std::string> VisibleTexts(const Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : VisibleLabels()) {
        if (label->GetNode().IsWithin(node)) {
            texts.push_back(PlainText(*label));
        }
    }
    return texts;
}

Aim Aim::ToTap(const Node& node) {
    Landings landings;
    return AimToTap(node, landings);
}

// Asks for no handler, unlike ToTap. A hit on a child of the node counts, and so does one on a
// node that holds it.
Aim Aim::ToDrag(const Node& node) {
    if (!IsShown(node)) {
        return {.obstacle = WhyHidden(node)};
    }
    Landings landings;
    return FindLanding(node, landings, [&](const Node& hit) { return hit.IsWithin(node) || node.IsWithin(hit); });
}

std::vector<Ref<Node>> TappableNodes() {
    // One Landings serves all the nodes, so the screen is looked over once and not once for each
    // control.
    Landings landings;
    std::vector<Ref<Node>> nodes;
    for (const Ref<Rect>& rect : Scene::FindAll<Rect>()) {
        if (TakesTaps(rect->GetNode()) && AimToTap(rect->GetNode(), landings)) {
            nodes.emplace_back(rect->GetNode());
        }
    }
    return nodes;
}

std::string DescribeScreen() {
    const std::vector<Ref<Text>> labels = VisibleLabels();

    std::string lines;
    for (const Ref<Rect>& rect : Scene::FindAll<Rect>()) {
        const Node& node = rect->GetNode();
        const Ref<Text> label = node.Get<Text>();
        // A node without a Text gives a null label, which is not among the visible ones, so
        // GetText is not reached for it. A visible label that also takes taps is listed here,
        // once, with its text.
        if (std::ranges::count(labels, label) != 0 && !label->GetText().empty()) {
            lines += Describe(node, label.Get());
        } else if ((TakesTaps(node) || node.Peek<DragHandler>() != nullptr) && IsShown(node)) {
            // A control that can only be dragged is listed too, but without a remark on tapping.
            lines += Describe(node, nullptr);
        }
    }
    return lines;
}

std::string DescribeBrokenLabels() {
    std::string lines;
    for (const Ref<Text>& label : VisibleLabels()) {
        if (!label->GetText().empty() && (label->Overflows() || label->LacksGlyph())) {
            lines += Describe(label->GetNode(), label.Get());
        }
    }
    return lines;
}

}  // namespace vt
