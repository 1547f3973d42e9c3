/*
 * Gives a tappable element its press feedback. Pointer events, control callbacks and disabling all
 * end in ShowPressed, which sets the scale, the hit area and the materials for one of two states,
 * so calling it twice with the same state is harmless. Waking records the resting scale and
 * gathers the graphics to change; the hit area follows at start, so ShowPressed has to manage
 * without it until then.
 */
#include "lobby/toolkit/ButtonEffect.h"

#include "livery/LiveryUV1.h"
#include "lobby/toolkit/TapZone.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/text/Strings.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Method.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"

namespace vt {

VT_CLASS(ButtonEffect, Element, DisableScale, replacementTransform, SelectionScaleUp);
VT_METHODS(ButtonEffect, SetSelection, EffectsOff);

namespace {

/// A tap that has set off a sound of its own within this many frames makes no other.
constexpr int kQuietFrames = 5;

constexpr float kRestingGlow = 0.5f;
constexpr float kPressedGlow = 0.25f;
constexpr float kPressedAlphaScale = 1.5f;

}  // namespace

void ButtonEffect::PlaySound() {
    Audio::Play("TapDown");
}

Vec2 ButtonEffect::TransformSize(const Rect& element) {
    return glm::max(element.MaxOffset() - element.MinOffset(), element.Size());
}

Vec3 ButtonEffect::TotalLocalPosition(const Rect& element) {
    const Node& node = element.GetNode();
    Vec3 total = node.LocalPosition();

    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    // The sum stops below the canvas, whose own position is left out. An element without a canvas
    // above it, or with one on its own node, gives just its own local position.
    if (canvas && &canvas->GetNode() != &node) {
        for (Ref<Node> above = node.Parent(); above.Get() != &canvas->GetNode(); above = above->Parent()) {
            total += above->LocalPosition();
        }
    }
    return total;
}

float ButtonEffect::PressScale(Vec2 size) {
    constexpr float kSmallSide = 70;
    constexpr float kLargeSide = 300;
    constexpr float kThinAspect = 5;
    constexpr float kThinWeight = 0.5f;
    constexpr float kDeepestPress = 0.9f;
    constexpr float kLightestPress = 0.99f;

    // A 70 by 70 element has largeness 0 and thinness 0, so it shrinks to 0.9; one of 185 by 185
    // has largeness 0.5 and gets 0.945. At 350 by 70 largeness is about 0.38 and thinness 1, which
    // adds 0.5 and gives about 0.98.
    const float largeness = InverseLerp(kSmallSide, kLargeSide, std::sqrt(std::abs(size.x * size.y)));
    const float aspect = size.x / (size.y != 0 ? size.y : 1);
    // The larger of the aspect and its inverse makes tall and wide elements count alike. A zero
    // width would divide by zero here, so it counts as not thin.
    const float thinness = aspect != 0 ? InverseLerp(1, kThinAspect, std::max(aspect, 1 / aspect)) : 0;
    return Lerp(kDeepestPress, kLightestPress, largeness + kThinWeight * thinness);
}

void ButtonEffect::SetSelection(bool selected) {
    // Starts from the scale at waking and not from the current one, so selecting twice does not
    // enlarge twice.
    originalScale = origScale * (selected ? SelectionScaleUp : 1);
    EffectsOff();
}

void ButtonEffect::EffectsOff() {
    IsDown = false;
    ShowPressed(false);
}

void ButtonEffect::OnPointerDown(const PointerEvent& /*event*/) {
    IsDown = true;
    if (!control || control->IsUsable()) {
        ShowPressed(true);
    }
}

void ButtonEffect::OnPointerClick(const PointerEvent& /*event*/) {
    // A sound played in frame 100 keeps clicks silent up to frame 105; a click in frame 106 sounds
    // again.
    if (Time::Frame() - Audio::LastPlayFrame() > kQuietFrames) {
        PlaySound();
    }
}

void ButtonEffect::OnWake() {
    // The scale must be read before the first ShowPressed, which overwrites it with a multiple of
    // originalScale.
    origScale = originalScale = Target().GetNode().LocalScale();
    ListenToControl();
    CentrePivot();
    CollectGraphics();
}

void ButtonEffect::OnStart() {
    // Zones further down belong to other buttons.
    for (const Node* child : GetNode().Children()) {
        // A zone that is already among the direct children is used as it stands, without setting
        // up its hit area again.
        if (const Ref<TapZone> zone = child->Get<TapZone>()) {
            tapZone = zone;
            return;
        }
    }

    tapZone = Node::Create("TapZone", GetNode())->Add<TapZone>();
    tapZone->SetUpHitArea();
}

void ButtonEffect::OnDisable() {
    // A button that is hidden under the finger hears of no release.
    if (IsDown) {
        EffectsOff();
    }
}

void ButtonEffect::OnDestroy() {
    for (const AlphaScaled& entry : alphaScaleObjects) {
        // Only the copies made in CollectGraphics are destroyed; the graphics' own materials are
        // not this effect's to delete.
        Destroy(entry.pressed);
    }
}

Rect& ButtonEffect::Target() const {
    return replacementTransform ? *replacementTransform : GetRect();
}

void ButtonEffect::ListenToControl() {
    if (const Ref<Button> button = GetNode().Get<Button>()) {
        button->onClick.Listen(this, [this] { EffectsOff(); });
        control = button;
    }
    // A node with both controls has both listened to, but the toggle replaces the button as the
    // one asked whether it is usable.
    if (const Ref<Toggle> toggle = GetNode().Get<Toggle>()) {
        toggle->onChange.Listen(this, [this](bool) { EffectsOff(); });
        control = toggle;
    }
}

void ButtonEffect::CentrePivot() const {
    constexpr Vec2 kCentre{0.5f};
    Rect& target = Target();
    if (target.Pivot() != kCentre) {
        // Worked out while the old pivot is still set, since the shift depends on it. From pivot
        // (0, 0) with a size delta of 100 by 40, the position moves by (50, 20).
        const Vec2 position = target.AnchoredPosition() + target.SizeDelta() * (kCentre - target.Pivot());
        target.SetPivot(kCentre);
        target.SetAnchoredPosition(position);
    }
}

void ButtonEffect::CollectGraphics() {
    for (const Ref<Graphic>& graphic : Target().GetNode().GetAllInChildren<Graphic>(Search::All)) {
        const Ref<Material> material = graphic->material;
        if (material && material->HasKeyword("_MODE_SDF")) {
            // Comes before the livery test, so a livery's graphic can still glow; it is only kept
            // from having its material copied and swapped.
            sdfObjects.push_back(graphic);
        }
        // A livery's material belongs to its pool.
        if (graphic->GetNode().Get<LiveryUV1>()) {
            continue;
        }
        if (material && ToLower(material->Name()).find("alphascale") != std::string::npos) {
            alphaScaleObjects.push_back({graphic, material, material->Copy()});
        }
    }
}

void ButtonEffect::ShowPressed(bool pressed) {
    if (!DisableScale) {
        const float scaleRatio = PressScale(TransformSize(Target()));
        Target().GetNode().SetLocalScale(originalScale * (pressed ? scaleRatio : 1));
        if (tapZone) {
            tapZone->SetPressed(pressed, scaleRatio);
        }
    }

    for (const Ref<Graphic>& graphic : sdfObjects) {
        if (graphic && graphic->material) {
            graphic->material->numbers["_GlowAmount"] = pressed ? kPressedGlow : kRestingGlow;
        }
    }
    for (const AlphaScaled& entry : alphaScaleObjects) {
        if (entry.graphic) {
            // The swap precedes the write, so each number lands in the material that is now
            // showing.
            entry.graphic->material = pressed ? entry.pressed : entry.own;
            entry.graphic->material->numbers["_AlphaScale"] = pressed ? kPressedAlphaScale : 1;
        }
    }
}

}  // namespace vt
