/*
 * Reveals won cars or parts one at a time out of an animated chest, then hands the lists to the
 * summary popup. Open closes other popups, starts loading the chest, binds the first item and
 * shows the page; each accepted tap goes through OnNext, which binds the next item or calls
 * Finish. Two routines run side by side: LoadChest publishes the chest in shownChest, and JumpOut
 * waits for that chest before it plays the item's animation. The index current is shared by both
 * lists, which works because one of them is empty.
 */
#include "garage/reveal/PopupRevealCard.h"

#include "car/stats/CarConfig.h"
#include "framework/activitylog/CJLHHelper.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartDetailUI.h"
#include "garage/reveal/PopupRevealSummary.h"
#include "garage/tiles/NonOwnedCardItem.h"
#include "lobby/ChestViewItem.h"
#include "lobby/toolkit/ColorSet.h"
#include "lobby/toolkit/UIParticles.h"
#include "online/CloudKit.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/render/Screen.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {
namespace {

using AnimControls = ChestViewItem::AnimControls;

/// An item shows after this long even when its chest never opens.
constexpr float kLongestChestWait = 4;

/// A drag across the whole screen would turn the chest round once, if it followed the finger at once.
constexpr float kSpinDegreesPerScreenWidth = 360;
/// The part's chime rings twice, this far apart.
constexpr float kPartChimeEchoSeconds = 0.15f;

// Triggers are set only on an animator that passes this test, as the card and part nodes are
// switched on and off in turn.
bool IsActive(const Animator& animator) {
    return animator.IsEnabled() && animator.GetNode().IsActiveInTree();
}

/// From A up a reveal is savoured, so a hasty tap must not skip it.
bool IsSavoured(MetaGame::Rank rank) {
    return rank >= MetaGame::Rank::Tier3;
}

}  // namespace

VT_CLASS(PopupRevealCard, MPBehaviour, singleton, popup, Car, ConvertedTo, ConvertedToGroup, animatorCard, animatorPart,
         PartDecoration, PartUI, RemainingText, ChestViewTarget, LoadingObject, PageGlow, BGButton, CardGlow,
         BGParticles, FGParticles, CoverGlow, RarityBGParticles, RarityFGParticles, GlowSprites);
VT_METHODS(PopupRevealCard, OnNext, OnTouchDown, OnTouchUp, SpinChest, Vibrate);

// The order matters. HideAll comes first, so the hide delegate of an earlier reveal cannot clear
// the chest loaded for this one, and Assign comes before Show because it installs the delegate
// that Show relies on. Other popups are closed even when the result is false.
bool PopupRevealCard::Open(std::string chestType, std::vector<std::shared_ptr<Card>> cards,
                           std::vector<std::shared_ptr<PartInstance>> parts) {
    PopupSystem::HideAll();
    const Ref<PopupRevealCard> reveal = Singleton<PopupRevealCard>::Instance();
    // An empty reveal would wait for a tap on nothing.
    if (!reveal || (cards.empty() && parts.empty())) {
        return false;
    }

    reveal->SetChestType(std::move(chestType));
    reveal->Assign({std::move(cards), std::move(parts)});
    reveal->popup.Show();
    return true;
}

void PopupRevealCard::SetChestType(std::string type) {
    chestType = std::move(type);
    // An earlier load that is still running would go on writing its own chest into shownChest, so
    // it is stopped before the new one starts.
    loading.Stop();
    loading = StartRoutine(LoadChest(chestType));
    PageGlow->SetColor(Game::chestWideGlows->Get(chestType));
}

// Steps the preparation by hand, one step a frame at most, instead of awaiting it whole. That way
// shownChest is set as soon as the preparation yields a chest, while the rest of it is still
// running. The result is read after the last step too, so a chest yielded at the very end is not
// missed.
Routine PopupRevealCard::LoadChest(std::string type) {
    ChestViewItem::LoadingUI = LoadingObject;
    Routine prepare = ChestViewItem::Prepare(std::move(type), ChestViewTarget, AnimControls::DropIntoChestOpening,
                                             popup.canvas, /*unlocked=*/true, /*spinning=*/false);
    for (bool isRunning = true; isRunning; co_await NextFrame()) {
        isRunning = prepare.StepWhenDue();
        if (const auto chest = prepare.Last<Ref<ChestViewItem>>()) {
            shownChest = *chest;
        }
    }
}

void PopupRevealCard::Assign(RevealedDraws draws) {
    MPBehaviourOf::Assign(draws);
    const auto& [cards, parts] = draws;
    if (cards.empty() && parts.empty()) {
        PopupSystem::HideAll();
        return;
    }

    // Reset before binding, since ShowRemaining counts from current.
    current = 0;
    if (!cards.empty()) {
        BindCard(cards.front());
    } else {
        BindPart(parts.front());
    }

    popup.ShowDelegate = [this] { ShowChest(); };
    popup.HideDelegate = [this] {
        // A JumpOut still waiting for the chest would otherwise show it again after the popup has
        // closed.
        jumping.Stop();
        if (shownChest) {
            shownChest->Hide();
        }
        shownChest = nullptr;
    };
}

// Does nothing while the chest is still loading; JumpOut calls it again once the chest has
// arrived. LoadingUI is shared by all chest items, so it is pointed at this popup's object before
// each use here.
void PopupRevealCard::ShowChest() const {
    if (shownChest) {
        ChestViewItem::LoadingUI = LoadingObject;
        shownChest->Show(ChestViewTarget, AnimControls::DropIntoChestOpening, /*unlocked=*/true, /*spinning=*/false);
    }
}

void PopupRevealCard::ShowRemaining(size_t count) {
    // The item on screen is not counted: with 5 items and current at 1, the second is showing and
    // 3 remain.
    remainingCount = static_cast<int32_t>(count) - current - 1;
    RemainingText->GetNode().Parent()->SetActive(ShouldHaveRemaining());
    SetText(RemainingText, Format(Game::localization->Get(Localization::EKey::REMAINING), remainingCount));
}

// A lone item shows no counter. With three cards the counter reads 2, 1 and then 0, so it stays up
// for the last one as well.
bool PopupRevealCard::ShouldHaveRemaining() const {
    const auto& [cards, parts] = AssignedTo();
    return remainingCount >= 0 && cards.size() + parts.size() > 1;
}

// A rank beyond the table and an empty entry are treated alike: the layer is switched off, so the
// effect of the previous item does not linger.
void PopupRevealCard::ShowParticles(const Ref<UIParticles>& layer,
                                    const std::vector<OptionalRef<ParticleEmitter>>& byRank, size_t rank) const {
    const Ref<ParticleEmitter> source = rank < byRank.size() ? byRank[rank] : nullptr;
    layer->GetNode().SetActive(static_cast<bool>(source));
    if (source) {
        layer->sourcePS = source;
        layer->UpdateSourceParticleSystem();
        layer->ReStart(/*disableAtEnd=*/false);
    }
}

// Switches the page from part to car, starts the jump and sets how long taps are ignored. The
// previous JumpOut is stopped first, so two of them never drive the animators at once.
void PopupRevealCard::BindCard(const std::shared_ptr<Card>& card) {
    animatorPart->GetNode().SetActive(false);
    PartDecoration->GetNode().SetActive(false);
    ShowRemaining(AssignedTo().Assignment1.size());

    BGButton->SetInteractable(true);
    animatorCard->GetNode().SetActive(true);
    Car->Assign(CarConfig::GetCardSafe(card->type));
    jumping.Stop();
    jumping = StartRoutine(JumpOut(animatorCard));

    const auto rank = static_cast<size_t>(card->rank);
    ShowParticles(BGParticles, RarityBGParticles, rank);
    ShowParticles(FGParticles, RarityFGParticles, rank);
    CardGlow->SetSprite(GlowSprites->Get("CardGlow_" + EnumName(card->rank)));
    CardGlow->GetNode().SetActive(true);
    CoverGlow->SetActive(true);
    Audio::Play("HighLevelCard");

    // Compares pointers, not types: the car is new only if this very card object is the one in the
    // profile. A duplicate is a separate object whose ConvertedItems tell what it was turned into.
    const bool isNewCar = card == Game::gamePlayer->GetOwnedCard(card->type);
    ConvertedToGroup->SetActive(!isNewCar);
    if (!isNewCar) {
        AssignSubArrayStatic(card->ConvertedItems, ConvertedTo);
    }

    NotifyChange(Game::gamePlayer);
    // The block runs from binding, so time spent waiting for the chest counts towards it. A
    // savoured card bound at second 10 can be skipped from 11.5; the value 0 lies in the past and
    // blocks nothing.
    BlockedSkipUntil = IsSavoured(card->rank) ? Time::Now() + BlockTime : 0;
}

void PopupRevealCard::BindPart(const std::shared_ptr<PartInstance>& part) {
    animatorCard->GetNode().SetActive(false);
    animatorPart->GetNode().SetActive(true);
    PartDecoration->GetNode().SetActive(true);
    // A part has its own glow. The car's would stay behind it, or draw as a blank square before any car came out.
    CardGlow->GetNode().SetActive(false);
    PartUI->Assign(part);
    ShowRemaining(AssignedTo().Assignment2.size());
    jumping.Stop();
    jumping = StartRoutine(JumpOut(animatorPart));

    const Ref<PartDefinition> definition = part->GetDefinition();
    // A part whose definition is not found has no rarity to go by and can be skipped at once.
    BlockedSkipUntil = definition && IsSavoured(definition->Rarity) ? Time::Now() + BlockTime : 0;
    Audio::Play("LowLevelCard");
    Audio::Play("LowLevelCard", {.delay = kPartChimeEchoSeconds});
    NotifyChange(Game::gamePlayer);
}

// Hides the item, waits for the chest to be ready and then triggers the jump. The wait also ends
// after kLongestChestWait seconds or when the popup's canvas is missing or disabled, and the item
// still jumps out then, so a chest that fails to load cannot hold up the reveal.
Routine PopupRevealCard::JumpOut(Ref<Animator> animator) {
    if (IsActive(*animator)) {
        animator->Trigger("Hide");
    }

    // From the second item on the chest is open already, and the wait is over at once.
    const float start = Time::Now();
    while (!(shownChest && shownChest->ReadyToShowCard(/*unlocked=*/true))) {
        if (Time::Now() - start > kLongestChestWait || !popup.canvas || !popup.canvas->IsEnabled()) {
            break;
        }
        // The chest may have finished loading after the show delegate ran and found nothing to
        // show, so it is shown from here.
        if (shownChest && !shownChest->GetNode().IsActive()) {
            ShowChest();
        }
        co_await NextFrame();
    }

    // Tested again because the node may have been switched off during the wait. A "Hide" not yet
    // consumed is cleared, or it could play after the jump and take the item away.
    if (IsActive(*animator)) {
        animator->ClearTrigger("Hide");
        animator->Trigger("JumpOut");
    }
    RemainingText->GetNode().Parent()->SetActive(ShouldHaveRemaining());
}

bool PopupRevealCard::IsSkipBlocked() const {
    return Time::Now() < BlockedSkipUntil;
}

// A tap during the block is dropped, not remembered. With three cards, current goes to 1 and 2,
// which bind cards, and the third tap makes it 3, which is past both lists and finishes.
void PopupRevealCard::OnNext() {
    if (IsSkipBlocked()) {
        return;
    }

    const auto& [cards, parts] = AssignedTo();
    ++current;
    if (current < std::ssize(cards)) {
        BindCard(cards[current]);
    } else if (current < std::ssize(parts)) {
        BindPart(parts[current]);
    } else {
        Finish();
    }
}

void PopupRevealCard::Finish() {
    // Taken by value, so the lists can be moved into the summary while the assignment stays whole
    // until Unassign.
    auto [cards, parts] = AssignedTo();
    CJLHHelper::Log_CollectCar(*Game::gamePlayer);
    // Must come before the summary is shown, or it would close the summary too.
    PopupSystem::HideAll();
    ShowPopup<PopupRevealSummary>(RevealedItems{std::move(cards), std::move(parts), {}});
    Unassign();
    NotifyChange(Game::gamePlayer);
}

void PopupRevealCard::OnTouchDown() const {
    if (!IsSkipBlocked() && shownChest) {
        // Press and release each clear the other's trigger, so a quick tap does not leave an
        // outdated one waiting in the animator.
        shownChest->animator->ClearTrigger(EnumName(AnimControls::JumpUp));
        shownChest->animator->Trigger(EnumName(AnimControls::PressDown));
    }
}

void PopupRevealCard::OnTouchUp() const {
    if (!IsSkipBlocked() && shownChest) {
        shownChest->animator->ClearTrigger(EnumName(AnimControls::PressDown));
        shownChest->animator->Trigger(EnumName(AnimControls::JumpUp));
    }
}

void PopupRevealCard::SpinChest(const PointerEvent& drag) const {
    if (shownChest) {
        // A positive turn takes the near side of the chest to the left.
        shownChest->Rotate(-drag.delta.x * kSpinDegreesPerScreenWidth / static_cast<float>(Screen::Width()));
    }
}

void PopupRevealCard::Vibrate() const {
    const auto& [cards, parts] = AssignedTo();
    // The bound keeps cards[current] valid when parts are being revealed or current has moved past
    // the last car.
    const bool isRareCar = current < std::ssize(cards) && cards[current]->rank > MetaGame::Rank::Tier2;
    if (isRareCar && Game::gamePlayer->VibrationOn) {
        CloudKit::Vibrate(0);
    }
}

}  // namespace vt
