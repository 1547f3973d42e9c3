/*
 * Setters for nodes, components and rects that do nothing on an empty handle. Those for position,
 * scale and rotation compare with the current value and write only when it differs enough. The
 * rect setters all go through SetOffsets, which merges the sides given with those in place and
 * writes both corners in one call. Others check the handle and pass the value straight on.
 */
#include "framework/utilities/SafeSetterExtensions.h"

#include <optional>

#include "framework/utilities/CodeExtensions.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/math/Scalar.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Renderer.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"

namespace vt {
namespace {

// Compared with a squared distance, so a move shorter than 0.00001 units is not written.
constexpr float kSmallestSquaredChange = 1e-10f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so turns
// below roughly 0.16 degrees are dropped.
constexpr float kSameRotationDot = 0.999999f;

bool Differs(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) >= kSmallestSquaredChange;
}

// A side without a value keeps its present offset. The order of the fields matters: SetRect fills
// them by position, and the designated initialisers in the other setters must follow it.
struct Offsets {
    std::optional<float> left, bottom, right, top;
};

void SetOffsets(Ref<Rect> rect, const Offsets& wanted) {
    if (!rect) {
        return;
    }

    // Hands back the current number itself when the wanted one is nearly equal, so that the exact
    // comparison of the corners below finds no change.
    const auto pick = [](float current, std::optional<float> value) {
        return value && !Approximately(current, *value) ? *value : current;
    };
    const Vec2 min(pick(rect->MinOffset().x, wanted.left), pick(rect->MinOffset().y, wanted.bottom));
    const Vec2 max(pick(rect->MaxOffset().x, wanted.right), pick(rect->MaxOffset().y, wanted.top));
    if (min != rect->MinOffset() || max != rect->MaxOffset()) {
        rect->SetOffsets(min, max);
    }
}

}  // namespace

void SafeSetPosition(Ref<Node> node, Vec3 position) {
    if (node && Differs(node->Position(), position)) {
        node->SetPosition(position);
    }
}

void SafeSetLocalPosition(Ref<Node> node, Vec3 position) {
    if (node && Differs(node->LocalPosition(), position)) {
        node->SetLocalPosition(position);
    }
}

void SafeSetLocalScale(Ref<Node> node, Vec3 scale) {
    if (node && Differs(node->LocalScale(), scale)) {
        node->SetLocalScale(scale);
    }
}

void SafeSetRotation(Ref<Node> node, Quat rotation) {
    if (node && glm::dot(node->Rotation(), rotation) <= kSameRotationDot) {
        node->SetRotation(rotation);
    }
}

void SafeSetActive(Ref<Node> node, bool active) {
    SetActiveIfNeeded(node, active);
}

void SafeSetParent(Ref<Node> node, Ref<Node> parent) {
    if (node) {
        node->SetParent(parent, Keep::LocalPose);
    }
}

void SetAsLastSibling(Ref<Node> node) {
    if (node && node->Parent()) {
        // The count includes the node itself, so among 3 children the last index is 2.
        node->SetSiblingIndex(static_cast<int>(node->Parent()->Children().size()) - 1);
    }
}

void SetAsFirstSibling(Ref<Node> node) {
    if (node && node->Parent()) {
        node->SetSiblingIndex(0);
    }
}

void SafeSetEnabled(Ref<Component> component, bool enabled) {
    if (component) {
        component->SetEnabled(enabled);
    }
}

void SafeSetSprite(Ref<Image> image, Ref<Sprite> sprite, Color color) {
    if (image) {
        image->SetSprite(sprite);
    }
    // Transparent black is the default argument and stands for no colour given; to make an image
    // fully transparent black, call SafeSetColor.
    if (color != Color{0, 0, 0, 0}) {
        SafeSetColor(image, color);
    }
}

void SafeSetColor(Ref<Graphic> graphic, Color color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

void SafeSetAlpha(Ref<CanvasGroup> group, float alpha) {
    if (group) {
        group->alpha = alpha;
    }
}

void SafeSetMaterial(Ref<Renderer> renderer, Ref<Material> material) {
    if (renderer) {
        // An empty list grows to one slot, since front() needs an element. Materials after the
        // first stay as they are.
        renderer->materials.resize(std::max<size_t>(1, renderer->materials.size()));
        renderer->materials.front() = material;
    }
}

void SafeSetClip(Ref<SoundSource> source, Ref<Sound> clip) {
    if (source) {
        source->sound = clip;
    }
}

void SafeSetValue(Ref<Slider> slider, float maxValue, float minValue, float value, float minLimit) {
    if (slider) {
        // The range goes in first, so that the value is set with the new limits in place. With a
        // minLimit of 0.05, a value of 0 is set as 0.05.
        slider->SetMax(maxValue);
        slider->SetMin(minValue);
        slider->SetValue(minLimit != 0 ? std::max(value, minLimit) : value);
    }
}

void SetRect(Ref<Rect> rect, float top, float bottom, float left, float right) {
    SetOffsets(rect, {left, bottom, right, top});
}

void SetRectLeftBottom(Ref<Rect> rect, float left, float bottom) {
    SetOffsets(rect, {.left = left, .bottom = bottom});
}

void SetRectRightTop(Ref<Rect> rect, float right, float top) {
    SetOffsets(rect, {.right = right, .top = top});
}

void SetRectTopBottom(Ref<Rect> rect, float top, float bottom) {
    SetOffsets(rect, {.bottom = bottom, .top = top});
}

void SetRectLeftRight(Ref<Rect> rect, float left, float right) {
    SetOffsets(rect, {.left = left, .right = right});
}

void SetRectTop(Ref<Rect> rect, float top) {
    SetOffsets(rect, {.top = top});
}

void SetRectBottom(Ref<Rect> rect, float bottom) {
    SetOffsets(rect, {.bottom = bottom});
}

}  // namespace vt
