#pragma once

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class Rect;
class Renderer;
class Slider;
class Sound;
class SoundSource;
class Sprite;

// Setters for views that draw often. Each ignores an empty handle, and changes nothing when the value is as good as the
// one in place.

void SafeSetPosition(Ref<Node> node, Vec3 position);
void SafeSetLocalPosition(Ref<Node> node, Vec3 position);
void SafeSetLocalScale(Ref<Node> node, Vec3 scale);
void SafeSetRotation(Ref<Node> node, Quat rotation);
void SafeSetActive(Ref<Node> node, bool active);
/// Keeps the local pose.
void SafeSetParent(Ref<Node> node, Ref<Node> parent);
void SetAsLastSibling(Ref<Node> node);
void SetAsFirstSibling(Ref<Node> node);
void SafeSetEnabled(Ref<Component> component, bool enabled);

/// Transparent black leaves the colour alone.
void SafeSetSprite(Ref<Image> image, Ref<Sprite> sprite, Color color = {0, 0, 0, 0});
void SafeSetColor(Ref<Graphic> graphic, Color color);
void SafeSetAlpha(Ref<CanvasGroup> group, float alpha);
void SafeSetMaterial(Ref<Renderer> renderer, Ref<Material> material);
void SafeSetClip(Ref<SoundSource> source, Ref<Sound> clip);
/// A `minLimit` other than 0 keeps a sliver of the bar in sight.
void SafeSetValue(Ref<Slider> slider, float maxValue, float minValue, float value, float minLimit = 0);

// The corners' offsets from their anchors, with y up: a `top` or `right` inside the anchors is negative.
void SetRect(Ref<Rect> rect, float top, float bottom, float left, float right);
void SetRectLeftBottom(Ref<Rect> rect, float left, float bottom);
void SetRectRightTop(Ref<Rect> rect, float right, float top);
void SetRectTopBottom(Ref<Rect> rect, float top, float bottom);
void SetRectLeftRight(Ref<Rect> rect, float left, float right);
void SetRectTop(Ref<Rect> rect, float top);
void SetRectBottom(Ref<Rect> rect, float bottom);

}  // namespace vt
