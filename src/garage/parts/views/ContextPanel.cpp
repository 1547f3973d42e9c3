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
/// Scales are taken from no higher up than this.
constexpr int kMostScaledAncestors = 8;

Vec2 Centre(const Rect& rect) {
    const auto corners = rect.WorldCorners();
    return Vec2((corners[0] + corners[2]) * 0.5f);
}

}  // namespace

template <class Data>
void ContextPanel<Data>::OnWake() {
    MPBehaviourOf<Data>::OnWake();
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
    Shown = false;
}

template <class Data>
Ref<Rect> ContextPanel<Data>::FrameOf(Direction direction) const {
    switch (direction) {
        case Direction::Left:
            return FrameLeft;
        case Direction::Right:
            return FrameRight;
        case Direction::Bottom:
            break;
    }
    return FrameBottom;
}

template <class Data>
Vec2 ContextPanel<Data>::RestOf(Direction direction) const {
    switch (direction) {
        case Direction::Left:
            return lOffset;
        case Direction::Right:
            return rOffset;
        case Direction::Bottom:
            break;
    }
    return bOffset;
}

template <class Data>
Vec2 ContextPanel<Data>::TargetScale() const {
    Vec2 scale(1);
    Ref<Node> node = cTarget->GetNode();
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

    BGBottom->GetNode().SetActive(direction == Direction::Bottom);
    BGLeft->GetNode().SetActive(direction == Direction::Left);
    BGRight->GetNode().SetActive(direction == Direction::Right);

    Rect& frame = *FrameOf(direction);
    frame.SetSize((target->Size() + Vec2(kFrameMargin)) * scale);

    // A shrunken target leaves its frame's corners where they were, so the frame closes in on it.
    const Vec2 shrink = (Vec2(1) - scale) * (target->Size() - Vec2(kFrameCorners)) * 0.5f;
    Vec2 shift;
    switch (direction) {
        case Direction::Left:
            shift = {shrink.x, 0};
            break;
        case Direction::Right:
            shift = {-shrink.x, 0};
            break;
        case Direction::Bottom:
            shift = {0, -shrink.y};
            break;
    }
    frame.SetAnchoredPosition(RestOf(direction) + shift);

    SetOnlyPosition();
    Shown = true;
}

template <class Data>
void ContextPanel<Data>::SetOnlyPosition() {
    if (!cTarget) {
        return;
    }
    Node& panel = this->GetNode();
    const Vec2 offset = Centre(*cTarget) - Centre(*FrameOf(cDirection));
    panel.SetPosition(panel.Position() + Vec3(offset, 0));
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

template class ContextPanel<std::shared_ptr<PartInstance>>;
template class ContextPanel<std::shared_ptr<PartSet>>;

}  // namespace vt
