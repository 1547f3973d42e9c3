/*
 * Registers three components through the reflection macro; on waking, one switches on its listed
 * nodes from front to back, and one the mask of its own node.
 */
#include "lobby/widgets/WakeHelpers.h"

#include "framework/utilities/SafeSetterExtensions.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/canvas/Masks.h"

namespace vt {

VT_CLASS(EnableOnWake, Component, ToEnable);
VT_CLASS(EnableRectMask, Component);
VT_CLASS(FlickerEffect, Component);

void EnableOnWake::OnWake() {
    for (const Ref<Node>& node : ToEnable) {
        SafeSetActive(node, true);
    }
}

void EnableRectMask::OnWake() {
    SafeSetEnabled(GetNode().Get<RectMask>(), true);
}

}  // namespace vt
