#include "game/loading/SceneReadyMarker.h"

#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/localdata/LowImportantData.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Engine.h"

namespace vt {

VT_CLASS(SceneReadyMarker, MPBehaviour, singleton, Ready, ActivateAtWake, ShadowDistance, DisableAntiAliasingOnOpenGL2,
         DisablePhysics);

namespace {

constexpr int kFullFrameRate = 60;
constexpr int kThriftyFrameRate = 30;
constexpr float kAndroidMinRenderScale = 0.5f;
constexpr float kOtherMinRenderScale = 0.75f;

}  // namespace

bool SceneReadyMarker::IsSceneReady() {
    const Ref<SceneReadyMarker> marker = Singleton<SceneReadyMarker>::Instance();
    return marker && marker->Ready;
}

int SceneReadyMarker::CurrentTargetFPS() {
    return Game::IsLowEnd() || CloudKit::IsLowPowerMode(false) ? kThriftyFrameRate : kFullFrameRate;
}

float SceneReadyMarker::GetRenderScale() {
    return Game::lowImportantData && Game::lowImportantData->ReducedQuality ? GetMinRenderScale() : 1;
}

float SceneReadyMarker::GetMinRenderScale() {
    if (Scene::Name() == LoadingUI::kLobbyScene) {
        return 1;
    }
    return Device::IsAndroid() ? kAndroidMinRenderScale : kOtherMinRenderScale;
}

void SceneReadyMarker::OnWake() {
    MPBehaviour::OnWake();
    for (const Ref<Node>& node : ActivateAtWake) {
        node->SetActive(true);
    }
}

void SceneReadyMarker::OnEnable() {
    Console::Info("Setting target FPS {}", CurrentTargetFPS());
    Device::Current().targetFrameRate = CurrentTargetFPS();
    SetAntialiasing();
    // The reduced quality is for phones that cannot hold the frame rate, and shadows cost the most after the scale.
    const bool reduced = Game::lowImportantData && Game::lowImportantData->ReducedQuality && GetMinRenderScale() < 1;
    Graphics::GetQuality() = {
        .shadows = !Game::IsLowEnd() && !reduced, .shadowDistance = ShadowDistance, .renderScale = GetRenderScale()};
    Physics::SetSimulating(!DisablePhysics);
    ToastSystem::ResetFlyingItems();
}

void SceneReadyMarker::SetAntialiasing() const {
    if (OriginalAntialiasing < 0) {
        OriginalAntialiasing = Graphics::kSamplesPerPixel;
    }
    // The drawing takes one sample a pixel whatever is asked, so only the choice is told.
    if (DisableAntiAliasingOnOpenGL2 && (Game::IsLowEnd() || Game::IsIpad())) {
        Console::Info("Disabling antialiasing");
    } else {
        Console::Info("Setting antialiasing {}", OriginalAntialiasing);
    }
}

const bool SceneReadyMarker::forgotten = Engine::RestoreAtEnd(OriginalAntialiasing);

}  // namespace vt
