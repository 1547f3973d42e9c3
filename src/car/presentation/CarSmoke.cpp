/*
 * Loads a kind of tire smoke by name, puts copies of it at the wheels and sets how strongly they
 * emit. The same routine serves the race and the shop-like preview, which uses another resource
 * and only the back wheels. PlaceSmoke swaps the emitters held in the three drift lists, and the
 * other methods reach the smoke through those lists. Previews run one at a time, governed by a
 * request number and the name of the smoke now showing.
 */
#include <algorithm>

#include "car/Car.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/animation/Animator.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/TireSmoke.h"
#include "shop/SmokeData.h"

namespace vt {

struct StakeData;

namespace {

constexpr std::string_view kAnimeSmoke = "Anime";

// An unknown name falls back to the first smoke in the settings, so that list must not be empty.
std::string KnownSmoke(const std::string& smoke) {
    const auto smokes = Game::settings().Smokes();
    const bool isKnown = std::ranges::any_of(smokes, [&](const auto& known) { return known->SmokeName == smoke; });
    return isKnown ? smoke : smokes.at(0)->SmokeName;
}

/// Two of the replay's cameras sit so close that flames and sparks would fill the picture.
bool IsFilmedCloseUp() {
    // A replay whose context holds a StakeData does not count as close up, whatever its camera.
    return LoadingUI::Mode == GameMode::RACEREPLAY && !LoadingUI::ContextAs<std::shared_ptr<StakeData>>() &&
           (RaceRecordingUI::CamMode == 6 || RaceRecordingUI::CamMode == 7);
}

}  // namespace

void Car::SetSmokeEmission(float left, float right, float back) {
    for (const auto& [emitters, amount] :
         {std::pair{&LeftDriftParticles, left}, {&RightDriftParticles, right}, {&BackDriftParticles, back}}) {
        for (const Ref<TireSmoke>& emitter : *emitters) {
            emitter->SetEmission(amount);
        }
    }
}

// Returns a new list, so PlaceSmoke can go through it while it destroys the emitters.
std::vector<Ref<TireSmoke>> Car::AllSmoke() const {
    std::vector<Ref<TireSmoke>> all = LeftDriftParticles;
    all.insert(all.end(), RightDriftParticles.begin(), RightDriftParticles.end());
    all.insert(all.end(), BackDriftParticles.begin(), BackDriftParticles.end());
    return all;
}

// The name is taken by value because the coroutine goes on after its caller's string may be gone.
Routine Car::SetSmokeCo(std::string smoke, bool preview) {
    smoke = KnownSmoke(smoke);
    const auto spawned =
        co_await LastValue<Ref<TireSmoke>>(SpawnResource<TireSmoke>(preview ? smoke + "_preview" : smoke));
    // The old smoke stays until loading has ended. This runs after a failed load too, so that the
    // old emitters are then removed.
    PlaceSmoke(spawned.value_or(nullptr), preview);
    if (!spawned || !*spawned) {
        co_return;
    }
    co_await NextFrame();

    for (const Ref<TireSmoke>& emitter : AllSmoke()) {
        emitter->GetNode().SetActive(!IsGhost);
    }
    if (CoreDrivingUI* display = OwnDisplay(); display != nullptr && display->AnimeEffect && !preview) {
        showsAnimeEffect = smoke == kAnimeSmoke;
        SetActiveIfNeeded(display->AnimeEffect, showsAnimeEffect);
        display->AnimeEffect->speed = 0;
    }
    if (IsFilmedCloseUp()) {
        for (const Ref<ParticleEmitter>& emitter : GetNode().GetAllInChildren<ParticleEmitter>(Search::All)) {
            // Only emitters that sit under a TireSmoke remain drawn.
            emitter->drawn = static_cast<bool>(emitter->GetNode().GetInParents<TireSmoke>());
        }
    }
}

/// Replaces the car's emitters by copies of `model`, which is used up. With no model the car is left without smoke.
void Car::PlaceSmoke(Ref<TireSmoke> model, bool preview) {
    for (const Ref<TireSmoke>& old : AllSmoke()) {
        Destroy(old->GetNode());
    }
    LeftDriftParticles = RightDriftParticles = BackDriftParticles = {};
    if (!model) {
        return;
    }

    const auto placeAt = [&](const Node& wheel, bool isOnlyOne) {
        const Ref<TireSmoke> emitter = Instantiate(model, Visuals);
        // The height is dropped so that smoke starts at the level of the Visuals origin: a wheel
        // at (0.7, 0.3, -1.2) gives (0.7, 0, -1.2).
        emitter->GetNode().SetLocalPosition(Visuals->PointToLocal(wheel.Position()) * Vec3(1, 0, 1));
        SetActiveIfNeeded(emitter->OnlyOneParticle, isOnlyOne);
        emitter->SetEmission(0);
        return emitter;
    };

    if (!preview) {
        LeftDriftParticles = {placeAt(*CarFrontWheels.at(0), false)};
        RightDriftParticles = {placeAt(*CarFrontWheels.at(1), false)};
    }
    for (const Ref<Node>& wheel : CarBackWheels) {
        // The list is tested before the new emitter joins it, so only the first back wheel turns
        // on OnlyOneParticle.
        BackDriftParticles.push_back(placeAt(*wheel, BackDriftParticles.empty()));
    }
    DestroyNow(model->GetNode());
}

void Car::PuffSmoke(std::string smoke) {
    StartRoutine(PreviewSmoke(std::move(smoke)));
}

Routine Car::PreviewSmoke(std::string smoke) {
    // The newest request wins. If 1 is showing while 2 and then 3 arrive, 2 gives up at its next
    // check, 1 cuts its show short, and 3 starts once 1 has cleared puffingSmoke.
    const int request = ++puffingSmokeNumber;
    while (!puffingSmoke.empty()) {
        co_await NextFrame();
        if (request != puffingSmokeNumber) {
            co_return;
        }
    }

    puffingSmoke = smoke;
    co_await SetSmokeCo(smoke, true);
    for (const Ref<TireSmoke>& emitter : AllSmoke()) {
        emitter->SetEmissionAndLayer(1, "Car3DView");
    }

    // The clock starts after loading, so a slow load does not shorten the show.
    const float end = Time::Now() + Game::settings().previewSmokeTime;
    while (Time::Now() < end && request == puffingSmokeNumber) {
        co_await NextFrame();
    }
    SetSmokeEmission(0, 0, 0);
    // Lets a waiting request go ahead, so it must come after the emission has been stopped.
    puffingSmoke.clear();
}

}  // namespace vt
