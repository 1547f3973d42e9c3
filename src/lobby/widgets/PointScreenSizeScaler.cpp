/*
 * Checks each frame for a positive point size, applies it as the canvas's design size and then
 * disables itself, which ends the polling.
 */
#include "lobby/widgets/PointScreenSizeScaler.h"

#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(PointScreenSizeScaler, Component);

void PointScreenSizeScaler::OnFrame() {
    if (CloudKit::pointScreenWidth > 0 && CloudKit::pointScreenHeight > 0) {
        GetNode().Get<Canvas>()->SetDesignSize({CloudKit::pointScreenWidth, CloudKit::pointScreenHeight});
        SetEnabled(false);
    }
}

}  // namespace vt
