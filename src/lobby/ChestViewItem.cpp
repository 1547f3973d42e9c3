/*
 * Loads one chest model at a time, animates it over a popup, and spins it by itself or under a
 * finger. Prepare numbers each request, lets Load destroy the old chest and spawn the new one over
 * several frames, then passes it to Show. Show gives the animator its trigger and sets the resting
 * spin, which OnFrame approaches while Rotate feeds in drags. The current item, the loading
 * indicator and the request number are static, so all requests share them.
 */
#include "lobby/ChestViewItem.h"

#include <cmath>

#include "framework/component/Singleton.h"
#include "framework/utilities/CodeExtensions.h"
#include "garage/preview/CarView3D.h"
#include "lobby/effects/SandwichObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Enum.h"
#include "platform/input/Input.h"
#include "platform/render/scene/Light.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "rendering/DynamicTargetFPS.h"

namespace vt {
namespace {

constexpr std::string_view kStartState = "Start";
constexpr std::string_view kOpeningState = "DropToChestOpening";

constexpr float kIdleSpin = 0.3f;
constexpr float kSlowestSpin = 0.1f;
constexpr float kDegreesPerSecondOfSpin = 5;
constexpr float kDragFollowPerSecond = 3;

}  // namespace

VT_ENUM(ChestViewItem::AnimControls, DropIntoPopup, DropIntoChestOpening, PressDown, JumpUp);
VT_CLASS(ChestViewItem, MPBehaviour, MappedResource, sandwich, animator, rotation, shadowLight);
VT_METHODS(ChestViewItem, Rotate);

Routine ChestViewItem::Prepare(std::string chest, Ref<Rect> target, AnimControls control, Ref<Canvas> canvas,
                               bool unlocked, bool spinning) {
    // Counts even when the chest is already there, so that an older spawn still under way finds
    // its number outdated.
    ++spawnIdCounter;
    if (CurrentlyLoadedItem && CurrentlyLoadedItem->chest == chest) {
        co_yield CurrentlyLoadedItem;
        co_return;
    }

    co_await Load(std::move(chest));
    if (ChestViewItem* loaded = CurrentlyLoadedItem.Get()) {
        loaded->sandwich->UIPosition = target;
        if (canvas && canvas->IsEnabled()) {
            loaded->Show(target, control, unlocked, spinning);
        }
    }

    co_yield CurrentlyLoadedItem;
    SetActiveIfNeeded(LoadingUI, false);
}

Routine ChestViewItem::Load(std::string chest) {
    SetActiveIfNeeded(LoadingUI, true);
    if (const Ref<ChestViewItem> old = std::exchange(CurrentlyLoadedItem, nullptr)) {
        Destroy(old->GetNode());
    }

    // The spawn asks before it copies the template, so whatever it hands out is still wanted.
    Routine spawn = SpawnResource<ChestViewItem>(chest, [id = spawnIdCounter] { return id != spawnIdCounter; });
    while (spawn.Step()) {
        if (const auto spawned = spawn.Last<Ref<ChestViewItem>>()) {
            CurrentlyLoadedItem = *spawned;
            CurrentlyLoadedItem->chest = chest;
            CurrentlyLoadedItem->Hide();
            break;
        }
        // Repeated each frame, because an older Prepare that ends meanwhile switches the shared
        // indicator off.
        SetActiveIfNeeded(LoadingUI, true);
        co_await NextFrame();
    }
}

void ChestViewItem::OnWake() {
    MPBehaviour::OnWake();
    if (rotation) {
        // ResetPose turns the part back to this, so it must be read before anything spins it.
        originalRotation = rotation->LocalRotation();
    }
    shadowLight->castShadows = false;
}

void ChestViewItem::Show(Ref<Rect> target, AnimControls control, bool unlocked, bool spinning) {
    Singleton<CarView3D>::DoIfNotNull([](CarView3D& preview) { preview.ShadowFix(); });
    SetActiveIfNeeded(LoadingUI, false);
    GetNode().SetActive(true);
    ResetPose();
    if (!animator->IsIn(kStartState)) {
        animator->Trigger("Reset");
    }

    sandwich->UIPosition = target;
    // Set ahead of the trigger, so that the animator knows it when the trigger takes effect.
    animator->SetBool("Unlocked", unlocked);
    animator->Trigger(EnumName(control));
    targetAmount = spinning ? kIdleSpin : 0;
}

void ChestViewItem::Hide() {
    GetNode().SetActive(false);
    ResetPose();
    lastAmount = 0;
}

void ChestViewItem::ResetPose() {
    animator->ClearTrigger(EnumName(AnimControls::DropIntoPopup));
    animator->ClearTrigger(EnumName(AnimControls::DropIntoChestOpening));
    if (rotation) {
        rotation->SetLocalRotation(originalRotation);
    }
}

bool ChestViewItem::ReadyToShowCard(bool /*unlocked*/) const {
    return animator->IsRunning() && !animator->IsIn(kStartState) && !animator->IsIn(kOpeningState);
}

void ChestViewItem::Rotate(float amount) {
    // At 60 frames a second the factor is 0.05: a first drag of 10 degrees turns the chest by 0.5,
    // and later calls catch up.
    lastAmount = Lerp(lastAmount, amount, Time::Delta() * kDragFollowPerSecond);
    Turn(lastAmount);
}

void ChestViewItem::OnFrame() {
    // Keeps the direction of the last drag: at -2 with a target of 0.3, the spin settles at -0.3.
    const float restingSpin = lastAmount < 0 ? -targetAmount : targetAmount;
    lastAmount = Lerp(lastAmount, restingSpin, Time::Delta());

    const std::span<const Touch> touches = Input::Touches();
    // The cut-off ends a spin whose target is 0, which the easing alone would only bring ever
    // closer. From standstill, an idle spin passes 0.1 after about 0.4 seconds and settles at 0.3,
    // or 1.5 degrees a second.
    if (touches.empty() && std::abs(lastAmount) > kSlowestSpin) {
        Turn(lastAmount * kDegreesPerSecondOfSpin * Time::Delta());
        if (std::abs(lastAmount) > targetAmount) {
            DynamicTargetFPS::SetFPSBoost();
        }
    } else if (!touches.empty() && touches.front().phase == Touch::Phase::Began) {
        // A new touch stops a fling at once instead of letting it ease out.
        lastAmount = restingSpin;
    }
}

void ChestViewItem::Turn(float degrees) const {
    if (rotation) {
        rotation->SetLocalRotation(rotation->LocalRotation() * RotationAbout(kUp, degrees));
    }
}

const bool ChestViewItem::forgotten = Engine::RestoreAtEnd(CurrentlyLoadedItem, LoadingUI, spawnIdCounter);

}  // namespace vt
