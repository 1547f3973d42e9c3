/*
 * Stretches an unseen child over its parent and scales it by the inverse of the press: at 0.9 it
 * grows to about 1.11, which cancels the shrink.
 */
#include "lobby/toolkit/TapZone.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/layout/LayoutItem.h"

namespace vt {

VT_CLASS(TapZone, Graphic);

void TapZone::SetUpHitArea() {
    GetNode().GetOrAdd<LayoutItem>()->SetIgnored(true);
    GetNode().SetSiblingIndex(0);
    GetRect().SetAnchors(SharesOf(Anchor::Fill));
    GetRect().SetOffsets({}, {});
}

void TapZone::SetPressed(bool pressed, float scaleRatio) {
    GetNode().SetLocalScale(Vec3(pressed ? 1 / scaleRatio : 1));
}

}  // namespace vt
