/*
 * Takes a ring from spinning, through the magnet's pull, to being collected and switched off.
 * Whether MainObject is active decides which half of OnFrame runs. CoreRingPlacer also hides that
 * object while the ring is out of view, so Collected is needed to tell a taken ring from an unseen
 * one.
 */
#include "race/track/pickups/CoreRing.h"

#include <algorithm>

#include "car/Car.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "race/ZoneRace.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/screens/CoreDrivingUI.h"

namespace vt {

VT_ENUM(CoreRing::Type, RING, CASH, GEM);
VT_CLASS(CoreRing, Component, type, RotationSpeed, OwnCollider, MainObject, CollectEffect, RotationOffset);

namespace {

// In square metres, which makes the reach about 13.9 metres and the core about 2.8.
constexpr float kMagnetReachSquared = 192;
constexpr float kMagnetCoreSquared = 8;  // inside this the pull is at its fastest
constexpr float kMagnetSpeed = 192;      // metres a second
constexpr float kReplayVolume = 2.5f;

bool IsMagnetOn() {
    return (Game::gamePlayer && Game::gamePlayer->RaceCollection->Magnet) ||
           (LoadingUI::Mode == GameMode::RACEREPLAY && RaceRecordingUI::MagnetMode);
}

}  // namespace

void CoreRing::OnFrame() {
    if (MainObject->IsActive()) {
        GetNode().SetLocalEuler({0, RotationOffset + RotationSpeed * Time::Now(), 0});
        if (const Ref<Car> car = ZoneRace::CurrentPlayerCar(); car && IsMagnetOn()) {
            GetCloserToCar(*car);
        }
    } else if (Collected && Time::Now() - collectedTime > CollectEffect->duration) {
        GetNode().SetActive(false);
    }
}

void CoreRing::GetCloserToCar(const Car& car) {
    const Vec3 way = car.GetNode().Position() - GetNode().Position();
    if (const float gapSquared = LengthSquared(way); gapSquared < kMagnetReachSquared) {
        // The pull weakens with the square of the distance: 192 metres a second inside the core,
        // 96 at 4 metres and about 15 at 10.
        const float speed = kMagnetSpeed / std::max(gapSquared / kMagnetCoreSquared, 1.0f);
        GetNode().SetPosition(GetNode().Position() + Normalized(way) * speed * Time::Delta());
    }
}

void CoreRing::OnOverlapBegin(Collider& other) {
    const Ref<Car> car = other.GetNode().GetInParents<Car>();
    if (!car || Collected) {
        return;
    }

    OwnCollider->SetEnabled(false);
    Collect();
    if (car->IsPlayer()) {
        if (type == Type::GEM) {
            car->CollectedGem = Time::Now();
        }
        // Without a driving display the ring is still taken, but nothing is added.
        Singleton<CoreDrivingUI>::DoIfNotNull([this](CoreDrivingUI& display) { display.AddCollectible(type); });
    }
}

// Does not check Collected itself: a second call would restart the effect's time and play the
// sound again.
void CoreRing::Collect() {
    Collected = true;
    collectedTime = Time::Now();
    MainObject->SetActive(false);
    CollectEffect->GetNode().SetActive(true);
    const float volume = LoadingUI::Mode == GameMode::RACEREPLAY ? kReplayVolume : 1;
    Audio::Play("Ring", {.volume = volume, .position = GetNode().Position()});
}

}  // namespace vt
