#include "lobby/widgets/BadgeMovement.h"

#include "lobby/toolkit/UIAnim.h"
#include "lobby/toolkit/UIAnimSettings.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Time.h"

namespace vt {

VT_CLASS(BadgeMovement, Element);

void BadgeMovement::OnFrame() {
    const Curve& bounce = UIAnim::Config().BadgeYMovement;
    GetRect().SetAnchoredPosition(StartPosition + Vec2(0, bounce.Evaluate(Repeat(Time::Now(), bounce.EndTime()))));
}

}  // namespace vt
