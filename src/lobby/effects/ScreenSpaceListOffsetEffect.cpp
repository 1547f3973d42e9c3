/*
 * Turns a row's height on the screen into an angle, whose sine moves the row aside and back and
 * whose cosine shrinks it; without a scroll area and canvas above, the row is left alone.
 */
#include "lobby/effects/ScreenSpaceListOffsetEffect.h"

#include <cmath>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"

namespace vt {

VT_CLASS(ScreenSpaceListOffsetEffect, Element, staticOffset, offset, angleOffset, curveScale, rightAligned, zModifier,
         scale);

void ScreenSpaceListOffsetEffect::OnEnable() {
    scroll = GetNode().GetInParents<ScrollArea>();
    canvas = GetNode().GetInParents<Canvas>();
}

void ScreenSpaceListOffsetEffect::OnFrame() {
    if (!scroll || !canvas) {
        return;
    }

    Node& node = GetNode();
    const Ref<Camera> camera = canvas->GetCamera();
    const float screenY = camera ? camera->WorldToScreen(node.Position()).y : node.Position().y;
    // With the defaults the middle gives half of pi and a sine of 1, so x is staticOffset and the
    // scale 1. The top gives pi and 0: x gains 100, z is 150 and the scale 0.9.
    const float angle = (curveScale * (screenY / Screen::Size().y - 0.5f) + 0.5f) * kPi + angleOffset;
    const float bulge = offset * std::sin(angle);

    const float x = staticOffset + (rightAligned ? offset - bulge : bulge);
    GetRect().SetAnchoredPosition({x, GetRect().AnchoredPosition().y});
    node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), zModifier * (offset - bulge)));
    node.SetLocalScale(Vec3(1 - scale * std::abs(std::cos(angle))));
}

}  // namespace vt
