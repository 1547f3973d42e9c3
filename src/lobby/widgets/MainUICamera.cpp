/*
 * Hands the node's camera to the toast system each time the component is enabled.
 */
#include "lobby/widgets/MainUICamera.h"

#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(MainUICamera, Component);

void MainUICamera::OnEnable() {
    ToastSystem::UpdateUICamera(GetNode().Get<Camera>());
}

}  // namespace vt
