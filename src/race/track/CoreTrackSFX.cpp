/*
 * Tests on a physics step whether the ground by the player's and the opponent's car is of this
 * component's kind, and applies its effects to the car if so. OnPhysicsStep hands the cars to
 * SetSFX, which asks Covers, runs the particles of the car's slot, and then writes to the car:
 * tire marks first, grip and speed last. The car's masks are shared with other kinds, so a kind
 * clears and sets just its own bit there. OnWake has to come first, since it works out that bit.
 */
#include "race/track/CoreTrackSFX.h"

#include <algorithm>

#include "car/Car.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Body.h"
#include "platform/physics/GroundArea.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "race/ZoneRace.h"
#include "rendering/BetterTrail.h"
#include "rendering/CameraEffects.h"

namespace vt {

VT_CLASS(CoreTrackSFX, Component, SFXTemplate, areaName, IsDefault, CausesOffroadBoost, ScaleBySpeed, NoTiremarks,
         TiremarksColor, TiremarksColorTime, CameraShake, EnvSlowDownPercentNormalizedSpeed, EnvSlowDownTimeToSlowdown,
         EnvGripLoss, CarReflectionColor);

namespace {

constexpr float kReachMetres = 1.5f;
constexpr uint32_t kEveryArea = 0xFFFF;
constexpr int kAreaBitMask = 31;
constexpr float kFullEffectSpeed = 8;  // metres a second

}  // namespace

void CoreTrackSFX::OnWake() {
    // A shift by 32 or more would be undefined, so the number is cut to its low five bits: 3 gives
    // the bit 8, and 35 would share it. The default kind gets 0, which leaves the masks as they
    // are.
    area = IsDefault ? 0 : 1u << (GroundArea::NumberOf(areaName) & kAreaBitMask);
    if (SFXTemplate) {
        SFXTemplate->SetActive(false);
    }
}

void CoreTrackSFX::OnPhysicsStep() {
    // The ground is looked for below a car, where it cannot miss it while the car flies over a crest.
    Singleton<ZoneRace>::DoIfNotNull([this](const ZoneRace& race) {
        if (race.playerCar) {
            SetSFX(0, *race.playerCar->AntiStutter, race.playerCar);
        }
        if (race.opponentCar) {
            SetSFX(1, *race.opponentCar->AntiStutter, race.opponentCar);
        }
    });
}

void CoreTrackSFX::SetSFX(int index, const Node& position, Ref<Car> car) {
    const bool isOn = Covers(position.Position());
    if (SFXTemplate) {
        ShowEffect(SFXInstances.at(index), position, isOn, car ? glm::length(car->body->Velocity()) : 0);
    }
    if (!car) {
        return;
    }

    // MarkTires puts the bit back while the car is on this ground, so it goes as soon as the car
    // leaves.
    car->DisabledTiremarks &= ~area;
    if (isOn) {
        car->SetTrackSFX(this);
        ShakeCamera(*car);
        MarkTires(*car);
    }
    // A replayed car keeps the visible effects above, but its grip and speed are left alone.
    if (car->IsReplayControlled) {
        return;
    }

    // Has to come before TakeGrip, which takes whatever is still in the mask for another kind's
    // bit.
    car->EnvGripSource &= ~area;
    if (isOn) {
        TakeGrip(*car);
    }
    if (!isOn || !SlowDown(*car)) {
        car->EnvSlowdownTime = 0;
        car->evenSlowDownSmoothing = 0;
    }
}

bool CoreTrackSFX::Covers(Vec3 position) const {
    return IsDefault ? !GroundArea::IsAnyNear(position, kReachMetres, kEveryArea)
                     : GroundArea::IsAnyNear(position, kReachMetres, area);
}

void CoreTrackSFX::ShowEffect(Effect& effect, const Node& position, bool isOn, float speed) {
    if (!effect.node) {
        effect.node = Instantiate(SFXTemplate, GetNode());
        effect.emitters = effect.node->GetAllInChildren<ParticleEmitter>(Search::All);
        effect.node->SetActive(true);
    }

    for (const Ref<ParticleEmitter>& emitter : effect.emitters) {
        emitter->emitting = isOn;
        if (isOn && ScaleBySpeed) {
            // At 2 metres a second both scales are 0.25, and from 8 upwards they stay at 1.
            emitter->rateScale = emitter->speedScale = Clamp01(speed / kFullEffectSpeed);
        }
    }
    effect.node->SetPosition(position.Position());
    effect.node->SetRotation(position.Rotation());
}

void CoreTrackSFX::ShakeCamera(const Car& car) const {
    const Ref<CameraEffects> effects = Singleton<CameraEffects>::Instance();
    if (CameraShake > 0 && car.IsPlayer() && effects) {
        // A car that ignores both losses in full has an exposure of 0 and shakes by its drift
        // alone; one that ignores neither has 1.
        const float exposure = Clamp01(1 - (car.settings.IgnoreEnvSlowDown + car.settings.IgnoreEnvGripLoss) / 2);
        const float pace = glm::length(car.body->Velocity()) / car.settings.MaxSpeed;
        effects->ShakeContinuos((car.sideDrift + exposure) * CameraShake * pace);
    }
}

void CoreTrackSFX::MarkTires(Car& car) const {
    if (NoTiremarks) {
        car.DisabledTiremarks |= area;
    }
    if (TiremarksColorTime <= 0) {
        return;
    }

    for (const Ref<BetterTrail>& trail : car.trails) {
        // Mixed from the trail's own colour rather than from the last tint, so repeated steps do
        // not deepen it.
        trail->envColor = Lerp(trail->NonBoostedColor, TiremarksColor, TiremarksColor.a);
        // The trail itself takes one step's time off again.
        if (trail->envColorTime < TiremarksColorTime) {
            trail->envColorTime += 2 * Time::Delta();
        }
    }
}

void CoreTrackSFX::TakeGrip(Car& car) const {
    const float grip = 1 - EnvGripLoss * (1 - car.settings.IgnoreEnvGripLoss);
    const bool isOnOtherGround = car.EnvGripSource != 0;
    // With no other kind in the mask the old value is stale and is overwritten; otherwise the
    // lower one wins. A loss of 0.4 on a car that ignores half of it gives a grip of 0.8.
    car.EnvGrip = isOnOtherGround ? std::min(car.EnvGrip, grip) : grip;
    car.EnvGripSource |= area;
}

bool CoreTrackSFX::SlowDown(Car& car) const {
    const float loss = EnvSlowDownPercentNormalizedSpeed;
    // With a top speed of 50, a loss of 0.4 and half of it ignored, the limit is 50 * (0.6 + 0.2)
    // = 40.
    const float limit = car.settings.MaxSpeed * (1 - loss + loss * car.settings.IgnoreEnvSlowDown);
    const Vec3 velocity = car.body->Velocity();
    const float speed = glm::length(velocity);
    if (speed <= limit) {
        return false;
    }

    const float slower = Damp(speed, limit, car.evenSlowDownSmoothing, EnvSlowDownTimeToSlowdown, Time::Delta());
    if (!car.body->IsKinematic()) {
        // The direction is kept, and the minimum stops the damping from ever making the car
        // faster.
        car.body->SetVelocity(Normalized(velocity) * std::min(slower, speed));
    }
    return true;
}

}  // namespace vt
