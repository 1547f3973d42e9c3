/*
 * Keeps one instance across scene loads and serves toasts, a tutorial hand, named particle effects
 * and a pool of flying images through it. Without an instance, these calls do nothing or return a
 * fallback. A toast takes a free slot, and a routine hides it later; flying images move between an
 * available and a used list. Positions go by way of screen points, so a node seen by another
 * camera can be matched on this system's canvas.
 */
#include "lobby/toolkit/ToastSystem.h"

#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "game/controller/Game.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "lobby/toolkit/UIParticles.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Lists.h"
#include "platform/core/text/Unicode.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_RECORD(ToastData, animator, text);
VT_CLASS(ToastSystem, MPBehaviour, canvas, toasts, parent, textLengthToToastTime, tutorialHand, FlyingPoolSize,
         FlyingItemTemplate, EffectsParent, ParticlesParent, DetailObject, DetailHeaderText, DetailText, DetailBG,
         DetailCountDown, DetailButtonSiblingOffset);
VT_METHODS(ToastSystem, ShowDebug, HideDetail);

namespace {

constexpr char kShow[] = "Show";  ///< a trigger, and the state that it leads to
constexpr char kHide[] = "Hide";
constexpr char kNotShown[] = "NotShown";

constexpr float kHandHeightShare = 0.75f;

bool IsFree(const ToastData& slot) {
    // A slot counts as free as soon as its animator leaves the shown state, even while it is still
    // sliding out.
    return !slot.animator->IsIn(kShow) || !slot.animator->GetNode().IsActive();
}

Vec2 ScreenPointOf(const Node& node) {
    if (const Ref<Rect> rect = node.Get<Rect>()) {
        return rect->ScreenBox().Center();
    }

    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : Game::MainCamera();
    // With no camera to convert by, the node's position is itself taken as the screen point.
    return camera ? camera->WorldToScreen(node.Position()) : node.Position();
}

}  // namespace

void ToastSystem::OnWake() {
    MPBehaviour::OnWake();
    // A later copy removes its whole parent and returns at once, so the first instance keeps its
    // slots and pool.
    if (Instance) {
        Destroy(parent);
        return;
    }
    Instance = this;
    Scene::KeepAcrossLoads(*parent);

    if (ParticlesParent) {
        ParticlesLookup.emplace(ParticlesParent->GetAllInChildren<ParticleEmitter>(Search::All));
    }
    if (EffectsParent) {
        Effects = EffectsParent->GetAllInChildren<UIParticles>();
    }

    SetActiveIfNeeded(tutorialHand, false);
    for (const ToastData& slot : toasts) {
        SetActiveIfNeeded(slot.animator, false);
    }
    // Has to follow the setting of Instance, without which it returns early. Both lists are still
    // empty here, so this call fills the pool.
    ResetFlyingItems();
    detailRestPosition = DetailBG->GetRect().AnchoredPosition();
    HideDetail();
}

void ToastSystem::Show(std::string_view text) {
    if (!Instance) {
        return;
    }

    Audio::Play("Toast");
    const auto slot = std::ranges::find_if(Instance->toasts, IsFree);
    // When every slot is busy the text is dropped, though the sound has already played.
    if (slot == Instance->toasts.end()) {
        return;
    }

    SetActiveIfNeeded(slot->animator, true);
    SetText(slot->text, text);
    slot->animator->Trigger(kShow);
    // A hide trigger left pending by the slot's previous toast would otherwise send this one away.
    slot->animator->ClearTrigger(kHide);

    // The curve is read at the length in UTF-16 units, so a character outside the basic plane
    // counts as two. If it gives 3 seconds and the modifier is 1.5, the toast stays for 4.5.
    const float seconds = Instance->textLengthToToastTime.Evaluate(static_cast<float>(Utf16Length(text)));
    // A slot may be taken again while it slides out, and the old toast's end must not be the new one's.
    slot->hiding.Stop();
    slot->hiding = Instance->StartRoutine(HideLater(slot->animator, seconds * Game::settings().GetToastStayModifier()));
}

Routine ToastSystem::HideLater(Ref<Animator> slot, float seconds) {
    co_await Seconds(seconds);
    slot->Trigger(kHide);
    // Switching the slot off right after the trigger would cut the slide short. An inactive node
    // ends the wait too, since its animator may never reach the state.
    co_await Until([slot] { return slot->IsIn(kNotShown) || !slot->GetNode().IsActive(); });
    SetActiveIfNeeded(slot, false);
}

void ToastSystem::TutorialHand(Ref<Node> target) {
    if (Instance && Instance->tutorialHand) {
        Instance->StartRoutine(Instance->MoveHand(target));
    }
}

Routine ToastSystem::MoveHand(Ref<Node> target) {
    co_await NextFrame();
    // Tested after the wait, so a target destroyed during that frame hides the hand just as a null
    // one does.
    if (!target) {
        SetActiveIfNeeded(tutHandInstance, false);
        co_return;
    }

    if (const Ref<Rect> rect = target->Get<Rect>()) {
        // The hand is a child of its last target and can be destroyed along with it, in which case
        // a new one is made.
        if (!tutHandInstance) {
            tutHandInstance = Instantiate(Ref<Node>(tutorialHand));
        }
        tutHandInstance->SetParent(target);
        tutHandInstance->SetActive(true);
        tutHandInstance->SetLocalPosition(PointAtHeight(*rect, kHandHeightShare));
    }
}

Vec3 ToastSystem::PointAtHeight(const Rect& target, float share) {
    // The height is measured from the pivot: for a target 100 high and a share of 0.75, a pivot at
    // 0.5 gives 25 and one at 0 gives 75.
    return {target.Box().Center().x, ButtonEffect::TransformSize(target).y * (share - target.Pivot().y), 0};
}

Vec3 ToastSystem::PositionOver(const Node& node) {
    return Instance ? Instance->ScreenToWorld(ScreenPointOf(node)) : node.Position();
}

Vec3 ToastSystem::ScreenToWorld(Vec2 screenPoint) const {
    // A point that cannot be converted falls back to the canvas's local origin.
    const Vec2 local = canvas->GetRect().ScreenToLocal(screenPoint).value_or(Vec2());
    return canvas->GetNode().PointToWorld(Vec3(local, 0));
}

float ToastSystem::PlayEffect(std::string_view name, Vec3 position) {
    if (!Instance) {
        return 0;
    }

    // Only the first effect of that name plays. The result is that effect's time, or 0 when none
    // matches.
    for (const Ref<UIParticles>& effect : Instance->Effects) {
        if (effect->GetNode().Name() == name) {
            effect->GetNode().SetPosition(position);
            effect->ReStart(true);
            return effect->GetTime();
        }
    }
    return 0;
}

Ref<ParticleEmitter> ToastSystem::GetParticles(std::string_view name) {
    return Instance && Instance->ParticlesLookup ? Instance->ParticlesLookup->Get<ParticleEmitter>(name) : nullptr;
}

Ref<Image> ToastSystem::GetFlyingItem() {
    if (!Instance || Instance->AvailableFlyingItems.empty()) {
        return nullptr;
    }

    // Must be a copy, because the erase below would invalidate a reference to the front. The image
    // is handed out without being enabled, which is left to the caller.
    const Ref<Image> icon = Instance->AvailableFlyingItems.front();
    std::erase(Instance->AvailableFlyingItems, icon);
    Instance->UsedFlyingItems.push_back(icon);
    return icon;
}

void ToastSystem::ReturnFlyingItem(Ref<Image> image) {
    // Returning an image twice has no effect; listed twice, it could be handed to two users at
    // once.
    if (Instance && image && !Holds(Instance->AvailableFlyingItems, image)) {
        std::erase(Instance->UsedFlyingItems, image);
        image->SetEnabled(false);
        Instance->AvailableFlyingItems.push_back(image);
    }
}

void ToastSystem::ReturnAllFlyingItem() {
    if (Instance) {
        // The used list is emptied first, because ReturnFlyingItem erases from it and would
        // disturb a loop running over it.
        for (const Ref<Image>& icon : std::exchange(Instance->UsedFlyingItems, {})) {
            ReturnFlyingItem(icon);
        }
    }
}

void ToastSystem::ResetFlyingItems() {
    if (!Instance || !Instance->FlyingItemTemplate) {
        return;
    }

    // The pool is filled only while both lists are empty, so later resets just take the images
    // back. The template is itself the first image: a size of 10 means the template and 9 copies.
    if (Instance->AvailableFlyingItems.empty() && Instance->UsedFlyingItems.empty()) {
        const Ref<Image> model = Instance->FlyingItemTemplate;
        ReturnFlyingItem(model);
        for (int i = 1; i < Instance->FlyingPoolSize; ++i) {
            ReturnFlyingItem(Instantiate(model, model->GetNode().Parent()));
        }
    }
    ReturnAllFlyingItem();
}

void ToastSystem::UpdateUICamera(Ref<Camera> camera) {
    if (Instance) {
        Instance->canvas->SetCamera(camera);
    }
}

// Its initialiser does the work: it hands Instance to the engine during static initialisation.
const bool ToastSystem::forgotten = Engine::RestoreAtEnd(Instance);

}  // namespace vt
