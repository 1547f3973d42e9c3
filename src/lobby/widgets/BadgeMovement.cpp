/*
 * Moves a badge up and down around the anchored position it had on waking, along a height curve
 * that repeats with game time.
 */
#include "lobby/widgets/BadgeMovement.h"

#include "lobby/toolkit/UIAnim.h"
#include "lobby/toolkit/UIAnimSettings.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Time.h"

namespace vt {

VT_CLASS(BadgeMovement, Element);

void BadgeMovement::OnWake() {
    StartPosition = GetRect().AnchoredPosition();
    bounce = UIAnim::Config().BadgeYMovement;
    // An empty height differs from any number, so the next frame places the badge.
    shownHeight.reset();
}

void BadgeMovement::OnFrame() {
    if (const float height = bounce.Evaluate(Repeat(Time::Now(), bounce.EndTime())); height != shownHeight) {
        GetRect().SetAnchoredPosition(StartPosition + Vec2(0, height));
        shownHeight = height;
    }
}

}  // namespace vt
