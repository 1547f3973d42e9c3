/*
 * Uses a frame rate as a countdown: a touch or a request lifts it to the top, and quiet frames
 * lower it by one.
 */
#include "rendering/DynamicTargetFPS.h"

#include <algorithm>
#include <utility>

#include "game/loading/SceneReadyMarker.h"
#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace vt {

VT_CLASS(DynamicTargetFPS, Component);

void DynamicTargetFPS::OnFrame() {
    // A finger that lifts in this frame is no longer on the screen.
    const bool isTouched = std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return !touch.IsLifted(); });
    // The request is taken first, so a touch cannot short-circuit past it and leave it for a later
    // frame.
    if (std::exchange(boostRequested, false) || isTouched) {
        targetFramerate = CloudKit::IsLowPowerMode(true) ? kRestingRate : kFullRate;
    } else if (targetFramerate > kRestingRate) {
        --targetFramerate;
    }
    // The device gets only 30 or 60: a count of 31 still means 60.
    Device::Current().targetFrameRate = targetFramerate > kRestingRate ? kFullRate : kRestingRate;
}

void DynamicTargetFPS::OnDisable() {
    Singleton<SceneReadyMarker>::DoIfNotNull(
        [](SceneReadyMarker& marker) { Device::Current().targetFrameRate = marker.CurrentTargetFPS(); });
}

const bool DynamicTargetFPS::forgotten = Engine::RestoreAtEnd(boostRequested);

}  // namespace vt
