/*
 * Switches a scene between its alternative lightings, and keeps an index for each scene name so
 * that the next random draw can avoid it. Both the routine and the replay's step end in
 * SetAlternative, which switches the others off and the chosen one on, then passes its camera to
 * the game and the camera effects. Cameras are prepared on waking, while the choice waits until a
 * ZoneRace exists. A lighting that was set during that wait is kept, except where the tutorial
 * names its own.
 */
#include "rendering/TrackLighting.h"

#include <algorithm>

#include "car/Car.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "race/TutorialSettings.h"
#include "race/ZoneRace.h"
#include "rendering/CameraEffects.h"
#include "rendering/SkyboxSetter.h"

namespace vt {
namespace {

constexpr int kMostRedraws = 100;

}  // namespace

VT_CLASS(TrackLighting, MPBehaviour, singleton, Alternatives);

void TrackLighting::SetAlternative(Ref<SkyboxSetter> alternative) {
    Current = alternative;
    // The others go first, or one of them could undo a material switch that the chosen one shares.
    for (const Ref<SkyboxSetter>& lighting : Alternatives) {
        lighting->PrepareCamera();
        lighting->ResetCamera();
        if (lighting != alternative) {
            lighting->GetNode().SetActive(false);
        }
    }

    // A lighting that is not in the list is not switched on here, and neither the main camera nor
    // the remembered index changes for it.
    if (const auto chosen = std::ranges::find(Alternatives, alternative); chosen != Alternatives.end()) {
        alternative->GetNode().SetActive(true);
        Game::SetMainCamera(alternative->MainCamera);
        prevZoneLightingID[Scene::Name()] = static_cast<int>(chosen - Alternatives.begin());
    }
    Singleton<CameraEffects>::DoIfNotNull([&](CameraEffects& effects) { effects.Apply(alternative->MainCamera); });
}

void TrackLighting::NextLighting() {
    if (Alternatives.empty()) {
        return;
    }
    // Goes by which node is active, not by Current. If none is active it counts from index 0, so
    // the second one follows; of three, index 2 leads back to 0.
    const auto active = std::ranges::find_if(Alternatives, [](const auto& each) { return each->GetNode().IsActive(); });
    const size_t index = active != Alternatives.end() ? active - Alternatives.begin() : 0;
    SetAlternative(Alternatives[(index + 1) % Alternatives.size()]);

    if (const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance(); race && race->playerCar) {
        race->playerCar->SetupCamera();
    }
}

void TrackLighting::OnWake() {
    MPBehaviour::OnWake();
    for (const Ref<SkyboxSetter>& lighting : Alternatives) {
        lighting->PrepareCamera();
    }
}

Routine TrackLighting::Choose() {
    co_await Until([] { return static_cast<bool>(Singleton<ZoneRace>::Instance()); });

    if (LoadingUI::Mode == GameMode::TUTORIAL) {
        const Ref<TutorialSettings> tutorial = Singleton<ZoneRace>::Instance()->GetNode().Get<TutorialSettings>();
        if (tutorial && tutorial->Lighting) {
            SetAlternative(tutorial->Lighting);
        }
    } else if (!Current && !Alternatives.empty()) {
        SetAlternative(Alternatives[DrawIndex()]);
    }
}

int TrackLighting::DrawIndex() const {
    const int count = static_cast<int>(Alternatives.size());
    int index = Random::Int(0, count);
    if (const auto last = prevZoneLightingID.find(Scene::Name()); last != prevZoneLightingID.end()) {
        // With a single alternative each draw matches the last index, so the bound is what ends
        // the loop, and that same lighting is returned.
        for (int redraws = 0; index == last->second && redraws < kMostRedraws; ++redraws) {
            index = Random::Int(0, count);
        }
    }
    return index;
}

const bool TrackLighting::forgotten = Engine::RestoreAtEnd(prevZoneLightingID);

}  // namespace vt
