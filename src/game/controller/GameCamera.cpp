/*
 * Finds the main camera by its tag, at most once per frame, and tells the registered listeners
 * when a search turns up a different one. The camera, the frame of the last search and the
 * listeners are shared state, reset together when the engine ends.
 */
#include <algorithm>

#include "game/controller/Game.h"
#include "game/controller/MainCameraChangable.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

Ref<Camera> mainCamera;
int mainCameraFrame = -1;  ///< in which the scene was last searched
std::vector<MainCameraChangable*> listeners;

const bool forgetsCamera = Engine::ForgetAtEnd([] {
    mainCamera = {};
    mainCameraFrame = -1;
    listeners.clear();
});

void TellListeners() {
    // A listener may unregister itself, or another, while it is being told.
    for (MainCameraChangable* listener : std::vector(listeners)) {
        if (std::ranges::find(listeners, listener) != listeners.end()) {
            listener->MainCameraChanged(mainCamera);
        }
    }
}

}  // namespace

// A search that finds nothing tells no listener, and the caller gets LoadingMainCamera. The frame
// is noted before the listeners are told, so one that calls back here does not start a second
// search.
Ref<Camera> Game::MainCamera() {
    if (mainCameraFrame != Time::Frame()) {
        mainCameraFrame = Time::Frame();
        const Ref<Camera> previous = std::exchange(mainCamera, Camera::Tagged(kMainCameraTag));
        if (mainCamera && mainCamera != previous) {
            TellListeners();
        }
    }
    return mainCamera ? mainCamera : LoadingMainCamera;
}

// Tells the listeners even if the camera is null or unchanged. The next search by tag replaces it.
void Game::SetMainCamera(Ref<Camera> camera) {
    mainCamera = camera;
    TellListeners();
}

void Game::RegisterForMainCameraChange(MainCameraChangable& listener) {
    listeners.push_back(&listener);
}

void Game::UnregisterForMainCameraChange(MainCameraChangable& listener) {
    if (const auto found = std::ranges::find(listeners, &listener); found != listeners.end()) {
        listeners.erase(found);
    }
}

}  // namespace vt
