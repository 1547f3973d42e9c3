/*
 * Places a floating panel so that the frame of its chosen side lies on a target, and closes it
 * again on a press elsewhere. SetPosition stores the target, the side and the frame's size and
 * shift; SetOnlyPosition works from these and runs again on each frame, so the panel follows a
 * moving target. Closing takes two steps: Shown turns false first, and the node is switched off
 * when the finger lifts.
 */
#include "garage/parts/views/ContextPanel.h"

#include <algorithm>

#include "framework/utilities/CodeExtensions.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "platform/input/Input.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

/// How far a frame reaches around its target on each side.
constexpr float kFrameMargin = 16;
/// The part of a target that its frame's art does not stretch with.
constexpr float kFrameCorners = 32;
/// Kept clear between the body and the sides of the screen.
constexpr float kScreenMargin = 16;
/// Scales are taken from no higher up than this.
constexpr int kMostScaledAncestors = 8;

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
Vec2 Centre(const Rect& rect) {
    const auto corners = rect.WorldCorners();
    return Vec2((corners[0] + corners[2]) * 0.5f);
}

}  // namespace

template <class Data>
void ContextPanel<Data>::OnWake() {
    MPBehaviourOf<Data>::OnWake();
    // The frames' resting places have to be read before SetOnlyPosition first moves them, since
    // later placements start from these values.
    bOffset = FrameBottom->AnchoredPosition();
    lOffset = FrameLeft->AnchoredPosition();
    rOffset = FrameRight->AnchoredPosition();
}

template <class Data>
void ContextPanel<Data>::Reset() {
    CanvasGroup->alpha = 0;
    HideButtons();
    OnFrame();
}

template <class Data>
void ContextPanel<Data>::HideButtons() {
    ActionButton->SetActive(false);
    ActionButton2->SetActive(false);
}

template <class Data>
void ContextPanel<Data>::Offer(const Ref<Node>& button, const Ref<Text>& label, const std::string& text) {
    SetText(label, text);
    button->SetActive(true);
}

template <class Data>
void ContextPanel<Data>::Run(Action& action) {
    if (action) {
        action();
    }
    // The panel turns invisible on the next OnFrame, but its node stays active until OnFrame sees
    // a lifted touch.
    Shown = false;
}

template <class Data>
typename ContextPanel<Data>::Side ContextPanel<Data>::SideOf(Direction direction) const {
    switch (direction) {
        case Direction::Left:
            return {BGLeft, FrameLeft, lOffset};
        case Direction::Right:
            return {BGRight, FrameRight, rOffset};
        case Direction::Bottom:
            break;
    }
    return {BGBottom, FrameBottom, bOffset};
}

template <class Data>
Vec2 ContextPanel<Data>::TargetScale() const {
    Vec2 scale(1);
    Ref<Node> node = cTarget->GetNode();
    // The walk starts at the target itself and stops below the canvas. A target at 0.9 inside a
    // parent at 0.5 gives 0.45.
    for (int i = 0; node && !node->Get<Canvas>() && i < kMostScaledAncestors; ++i, node = node->Parent()) {
        scale *= Vec2(node->LocalScale());
    }
    return scale;
}

template <class Data>
void ContextPanel<Data>::SetPosition(Ref<Rect> target, Direction direction) {
    this->GetNode().SetActive(true);
    cTarget = target;
    cDirection = direction;
    const Vec2 scale = TargetScale();

    // The frames of the other sides would draw round nothing.
    for (const Direction each : {Direction::Bottom, Direction::Left, Direction::Right}) {
        const Side side = SideOf(each);
        side.background->GetNode().SetActive(each == direction);
        side.frame->GetNode().SetActive(each == direction);
    }

    Rect& frame = *SideOf(direction).frame;
    // For a target 100 wide at scale 0.9, the frame becomes (100 + 16) * 0.9 = 104.4 wide.
    frame.SetSize((target->Size() + Vec2(kFrameMargin)) * scale);

    // A shrunken target leaves its frame's corners where they were, so the frame closes in on it.
    const Vec2 shrink = (Vec2(1) - scale) * (target->Size() - Vec2(kFrameCorners)) * 0.5f;
    // The same target gives a shift of 0.1 * (100 - 32) * 0.5 = 3.4, and one at full scale gives
    // none. The shift goes right for Left, left for Right and down for Bottom.
    switch (direction) {
        case Direction::Left:
            frameShift = {shrink.x, 0};
            break;
        case Direction::Right:
            frameShift = {-shrink.x, 0};
            break;
        case Direction::Bottom:
            frameShift = {0, -shrink.y};
            break;
    }

    // This reads the target, direction, frame size and shift, so they all have to be set by now.
    SetOnlyPosition();
    Shown = true;
}

template <class Data>
void ContextPanel<Data>::SetOnlyPosition() {
    if (!cTarget) {
        return;
    }
    Node& panel = this->GetNode();
    const Side side = SideOf(cDirection);
    Rect& frame = *side.frame;
    // Starting from rest each time undoes the flip and the sideways move of the previous call,
    // which would otherwise add up frame by frame.
    frame.SetAnchoredPosition(side.rest + frameShift);
    CentreOn(frame);

    const auto corners = frame.WorldCorners();
    // Converts between the frame's own units and world units. A frame 100 units wide that spans 50
    // in the world gives 2, so the margin of 16 becomes 8. The lower bound keeps a frame of no
    // width in the world from dividing by zero.
    const float unitsPerWorld = frame.Width() / std::max(corners[2].x - corners[0].x, 1e-6f);
    const float margin = kScreenMargin / unitsPerWorld;
    if (const float pastFoot = OverflowUpright(margin).first; cDirection == Direction::Bottom && pastFoot > 0) {
        // The frame is mirrored across the middle of the body, which then stands above the target as far as it hung
        // below it; unless that leaves more of it off the screen.
        const Node& body = *frame.GetNode().Parent();
        const Box2 background = side.background->GetRect().BoxIn(body);
        const Box2 over = frame.BoxIn(body);
        const Vec2 hanging = frame.AnchoredPosition();
        // With a body from -200 to 0 and a frame from 0 to 100, the move is -300, which puts the
        // frame at -300 to -200, right under the body. CentreOn then lifts the whole panel until
        // that frame is on the target.
        frame.SetAnchoredPosition(hanging + Vec2(0, background.min.y + background.max.y - over.min.y - over.max.y));
        CentreOn(frame);
        if (OverflowUpright(margin).second > pastFoot) {
            frame.SetAnchoredPosition(hanging);
            CentreOn(frame);
        }
    }
    // The panel and its frame move by opposite amounts, so the body comes back on screen while the
    // frame stays on the target. At 2 units per world unit, an overflow of 10 moves the panel by
    // 10 and the frame by -20.
    if (const float overflow = OverflowAcross(margin); overflow != 0) {
        panel.SetPosition(panel.Position() + Vec3(overflow, 0, 0));
        frame.SetAnchoredPosition(frame.AnchoredPosition() - Vec2(overflow * unitsPerWorld, 0));
    }
}

template <class Data>
void ContextPanel<Data>::CentreOn(const Rect& frame) {
    Node& panel = this->GetNode();
    panel.SetPosition(panel.Position() + Vec3(Centre(*cTarget) - Centre(frame), 0));
}

template <class Data>
std::pair<float, float> ContextPanel<Data>::OverflowUpright(float margin) const {
    const Ref<Canvas> canvas = this->GetNode().template GetInParents<Canvas>();
    if (!canvas) {
        return {0, 0};
    }

    const auto screen = canvas->GetRect().WorldCorners();
    const auto body = SideOf(cDirection).background->GetRect().WorldCorners();
    // Positive values mean that the body sticks out, negative ones how much room is left.
    return {screen[0].y + margin - body[0].y, body[2].y - (screen[2].y - margin)};
}

template <class Data>
float ContextPanel<Data>::OverflowAcross(float margin) const {
    const Ref<Canvas> canvas = this->GetNode().template GetInParents<Canvas>();
    if (!canvas) {
        return 0;
    }

    const auto screen = canvas->GetRect().WorldCorners();
    const auto body = SideOf(cDirection).background->GetRect().WorldCorners();
    const float left = screen[0].x + margin;
    const float right = screen[2].x - margin;
    // A positive result moves the body right and a negative one left. The left side is tested
    // first, so a body too wide for the screen is lined up with the left margin.
    if (body[0].x < left) {
        return left - body[0].x;
    }
    return body[2].x > right ? right - body[2].x : 0;
}

template <class Data>
bool ContextPanel<Data>::IsPanelHit(Vec2 screenPoint) const {
    return std::ranges::any_of(GraphicsAt(screenPoint), [&](const Ref<Graphic>& hit) {
        return hit == BGBottom || hit == BGLeft || hit == BGRight;
    });
}

template <class Data>
void ContextPanel<Data>::OnFrame() {
    const std::span<const Touch> touches = Input::Touches();
    // The press hides the panel at once, but the node stays active until the lift, when the host
    // is redrawn as well.
    if (!touches.empty() && touches.front().phase == Touch::Phase::Began && !IsPanelHit(touches.front().position)) {
        Shown = false;
    }
    if (!Shown && !touches.empty() && touches.front().IsLifted()) {
        RedrawHost();
        this->GetNode().SetActive(false);
    }

    CanvasGroup->alpha = Shown ? 1 : 0;
    SetOnlyPosition();
}

// The member bodies live in this source file, so a further data type needs its own line here, or
// its users won't link.
template class ContextPanel<std::shared_ptr<PartInstance>>;
template class ContextPanel<std::shared_ptr<PartSet>>;

}  // namespace vt
