/*
 * Adjusts the share of the full resolution at which a race is drawn, one step a frame, and writes
 * it to the graphics quality after each late frame. OnStart takes the scene's own scale as the
 * ceiling, and FollowFrameRate moves between that and the floor.
 */
#include "race/track/RenderScaleOptimizer.h"

#include "game/controller/Game.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/localdata/LowImportantData.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Time.h"
#include "race/screens/CoreCarSelectionUI.h"

namespace vt {

VT_CLASS(RenderScaleOptimizer, Component);

namespace {

constexpr float kLeastRenderScale = 0.5f;
constexpr float kScaleStep = 0.1f;
// Frames a second below the target. The band between the two keeps the scale from swinging.
constexpr float kLowerBelow = 4;
constexpr float kRaiseAbove = 2;

}  // namespace

void RenderScaleOptimizer::OnStart() {
    MinRenderScale = kLeastRenderScale;
    RenderScale = CurrentScale = SceneReadyMarker::GetRenderScale();
}

void RenderScaleOptimizer::OnLateFrame() {
    // Until the car selection is ready the picture stays at the ceiling, whatever the frame rate.
    if (const auto selection = Singleton<CoreCarSelectionUI>::Instance(); selection && !selection->Ready) {
        CurrentScale = RenderScale;
    } else if (!Game::lowImportantData || Game::lowImportantData->ReducedQuality) {
        FollowFrameRate();
    }
    Graphics::GetQuality().renderScale = CurrentScale;
}

void RenderScaleOptimizer::FollowFrameRate() {
    const float shortfall = static_cast<float>(SceneReadyMarker::CurrentTargetFPS()) - 1 / Time::SmoothRealDelta();
    // With a target of 60, 50 frames a second lowers the scale, 57 leaves it and 59 raises it.
    if (shortfall > kLowerBelow) {
        CurrentScale -= kScaleStep;
    } else if (shortfall < kRaiseAbove) {
        CurrentScale += kScaleStep;
    }
    CurrentScale = Clamp(CurrentScale, MinRenderScale, RenderScale);
}

}  // namespace vt
