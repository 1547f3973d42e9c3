// The view of the scene while the cars load.

#include "car/Car.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/scene/Camera.h"
#include "race/ZoneRace.h"
#include "race/pairs/RaceRecordingUI.h"
#include "rendering/CameraEffects.h"
#include "rendering/ShadowVolume.h"

namespace vt {
namespace {

// A replay's special cameras see more of the road than the driving one does.
constexpr int kReplayShadowResolution = 2048;
constexpr float kReplayShadowNearMetres = 40;
constexpr float kReplayShadowFarMetres = 120;

}  // namespace

void ZoneRace::RestoreShadowDistance() const {
    // The saved value is empty until a preview has been set up, and then there is nothing to put
    // back.
    if (originalShadowDistance) {
        Graphics::GetQuality().shadowDistance = *originalShadowDistance;
    }
}

void ZoneRace::SetupPreviewCamera() {
    Singleton<CameraEffects>::DoIfNotNull([](CameraEffects& effects) { effects.SetEnabled(false); });

    Camera& camera = *Game::MainCamera();
    // Kept before the preview's pose overwrites it, for CancelPreviewCamera to restore in one
    // mode.
    backupCameraRotation = camera.GetNode().Rotation();
    camera.GetNode().SetPosition(PreviewCamera->GetNode().Position());
    camera.GetNode().SetRotation(PreviewCamera->GetNode().Rotation());
    camera.fieldOfView = PreviewCamera->fieldOfView;
    camera.nearPlane = PreviewCamera->nearPlane;
    camera.farPlane = PreviewCamera->farPlane;

    if (const Ref<ShadowVolume> volume = camera.GetNode().Get<ShadowVolume>()) {
        // The main camera keeps its own volume and borrows the preview's until CancelPreviewCamera
        // clears the reference.
        volume->ReplacementVolume = PreviewCamera->GetNode().Get<ShadowVolume>();
    }

    float& shadowDistance = Graphics::GetQuality().shadowDistance;
    // A second call must not save the preview's own distance: with 150 saved and 500 now set, 150
    // stays.
    originalShadowDistance = originalShadowDistance.value_or(shadowDistance);
    shadowDistance = PreviewCameraShadowDistance;
}

// The position is left as it is: the car's camera takes over next.
void ZoneRace::CancelPreviewCamera() {
    Node& camera = Game::MainCamera()->GetNode();
    // In other modes the preview's rotation stays as well.
    if (LoadingUI::Mode == GameMode::DEADLINE) {
        camera.SetRotation(backupCameraRotation);
    }

    RestoreShadowDistance();
    if (const Ref<ShadowVolume> volume = camera.Get<ShadowVolume>()) {
        volume->ReplacementVolume = {};
        // These values are written to the camera's own volume, not to the preview's replacement.
        if (LoadingUI::Mode == GameMode::RACEREPLAY && RaceRecordingUI::CamMode > 0) {
            volume->Resolution = kReplayShadowResolution;
            volume->NearBottom = kReplayShadowNearMetres;
            volume->FarTop = kReplayShadowFarMetres;
        }
    }

    Singleton<CameraEffects>::DoIfNotNull([](CameraEffects& effects) {
        effects.RecoverCameraSecondaries();
        effects.SetEnabled(true);
    });
}

void ZoneRace::SetCarCameraView() {
    // Without a loaded car the view stays where it is.
    if (playerCar) {
        playerCar->SetupCamera();
    }
}

}  // namespace vt
