/*
 * Fits the drawing and the frame rate to the device whenever a scene's marker is enabled, and
 * answers the loader's question whether the scene is ready. OnEnable writes into the shared
 * Quality, partly through SetAntialiasing, so the order of its steps matters. The first
 * antialiasing and resolution are kept in statics, and later scenes work from those, not from
 * values already changed.
 */
#include "game/loading/SceneReadyMarker.h"

#include <cmath>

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
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"

namespace vt {

VT_CLASS(SceneReadyMarker, MPBehaviour, singleton, Ready, ActivateAtWake, ShadowDistance, DisableAntiAliasingOnOpenGL2,
         DisablePhysics);

namespace {

constexpr int kFullFrameRate = 60;
constexpr int kThriftyFrameRate = 30;
constexpr float kAndroidMinRenderScale = 0.5f;
constexpr float kOtherMinRenderScale = 0.75f;
constexpr double kLargeAppleResolutionShare = 0.75;

}  // namespace

bool SceneReadyMarker::IsSceneReady() {
    const Ref<SceneReadyMarker> marker = Singleton<SceneReadyMarker>::Instance();
    return marker && marker->Ready;
}

int SceneReadyMarker::CurrentTargetFPS() {
    // Either condition alone is enough for the lower rate.
    return Game::IsLowEnd() || CloudKit::IsLowPowerMode(false) ? kThriftyFrameRate : kFullFrameRate;
}

float SceneReadyMarker::GetRenderScale() {
    return Game::lowImportantData && Game::lowImportantData->ReducedQuality ? GetMinRenderScale() : 1;
}

float SceneReadyMarker::GetMinRenderScale() {
    // The lobby keeps its full scale even when the player has reduced the quality.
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
    Quality& quality = Graphics::GetQuality();
    quality.shadowDistance = ShadowDistance;
    Console::Info("Setting target FPS {}", CurrentTargetFPS());
    Device::Current().targetFrameRate = CurrentTargetFPS();
    SetAntialiasing();
    LowerResolutionOnLargeApplePhones();
    ToastSystem::ResetFlyingItems();

    // The reduced quality lowers the render scale and keeps the shadows; only a device that cannot afford them at all
    // goes without.
    quality.shadows = !Game::IsLowEnd();
    quality.renderScale = GetRenderScale();
    if (Device::IsAndroid() && Game::lowImportantData && Game::lowImportantData->ReducedQuality) {
        // Must follow SetAntialiasing, which would otherwise write its own choice over this 1.
        quality.antiAliasing = 1;
    }
    // Set both ways, so a scene with physics turns it on again after one without.
    Physics::SetSimulating(!DisablePhysics);
}

// Their displays have more pixels than the game needs to look sharp, and filling them costs frames.
void SceneReadyMarker::LowerResolutionOnLargeApplePhones() {
    if (!Game::IsIpad() && !Game::IsIPhoneX()) {
        return;
    }
    // Read once, while still negative. Taking the current size in each scene would shrink it again
    // and again: 1000 would become 750, then 562. From the original, 1242 by 2688 gives 932 by
    // 2016 every time.
    if (OriginalResolutionW < 0) {
        OriginalResolutionW = Screen::Width();
        OriginalResolutionH = Screen::Height();
    }
    // Halves go to the even neighbour, as the default rounding mode has it.
    Screen::SetResolution(static_cast<int>(std::lrint(kLargeAppleResolutionShare * OriginalResolutionW)),
                          static_cast<int>(std::lrint(kLargeAppleResolutionShare * OriginalResolutionH)));
}

void SceneReadyMarker::SetAntialiasing() const {
    Quality& quality = Graphics::GetQuality();
    // By the next scene the quality may already hold the 1 set below, so the value is saved only
    // the first time.
    if (OriginalAntialiasing < 0) {
        OriginalAntialiasing = quality.antiAliasing;
    }
    if (DisableAntiAliasingOnOpenGL2 && (Game::IsLowEnd() || Game::IsIpad())) {
        Console::Info("Disabling antialiasing");
        quality.antiAliasing = 1;
    } else {
        Console::Info("Setting antialiasing {}", OriginalAntialiasing);
        quality.antiAliasing = OriginalAntialiasing;
    }
}

// Back at -1, the values are read afresh by the next engine.
const bool SceneReadyMarker::forgotten =
    Engine::RestoreAtEnd(OriginalAntialiasing, OriginalResolutionW, OriginalResolutionH);

}  // namespace vt
