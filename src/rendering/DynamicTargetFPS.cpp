#include "rendering/DynamicTargetFPS.h"

#include "game/loading/SceneReadyMarker.h"
#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace vt {

VT_CLASS(DynamicTargetFPS, Component);

void DynamicTargetFPS::OnFrame() {
    if (std::exchange(boostRequested, false) || !Input::Touches().empty()) {
        targetFramerate = CloudKit::IsLowPowerMode(true) ? kRestingRate : kFullRate;
    } else if (targetFramerate > kRestingRate) {
        --targetFramerate;
    }
    Device::Current().targetFrameRate = targetFramerate > kRestingRate ? kFullRate : kRestingRate;
}

void DynamicTargetFPS::OnDisable() {
    Singleton<SceneReadyMarker>::DoIfNotNull(
        [](SceneReadyMarker& marker) { Device::Current().targetFrameRate = marker.CurrentTargetFPS(); });
}

}  // namespace vt
