/*
 * Fills the summary's rows for cars, parts and amounts, and plays their entrance. Each Assign
 * hands its value to the base and then to the view inside the row. Appear is a separate step, so a
 * row can be filled before it is shown.
 */
#include "framework/popups/rows/RevealSummaryItems.h"

#include "car/stats/CarConfig.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItem.h"
#include "garage/tiles/NonOwnedCardItem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(RevealSummaryItem, MPBehaviour, Car, ConvertGroup, ConvertedTo, Animator);
VT_CLASS(RevealSummaryPartItem, MPBehaviour, Part, animator);
VT_METHODS(RevealSummaryPartItem, UdateNumber);
VT_CLASS(RevealSummaryUniItem, MPBehaviour, Reward, animator);

namespace {

// The three rows share this, so sound and animation start together; each animator needs a "Start"
// trigger.
void PopIn(Animator& animator) {
    animator.Trigger("Start");
    Audio::Play("CardAppear");
}

}  // namespace

void RevealSummaryItem::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);
    if (Car) {
        Car->Assign(CarConfig::GetCardSafe(card->type));
    }

    // Compares pointers, not types: a card is new only if the profile returns this very object for
    // its type. Another Card object of a type already owned counts as a duplicate.
    const bool isDuplicate = card != Game::gamePlayer->GetOwnedCard(card->type);
    SetActiveIfNeeded(ConvertGroup, isDuplicate);
    if (isDuplicate) {
        AssignSubArrayStatic(card->ConvertedItems, ConvertedTo);
    }
}

void RevealSummaryItem::Appear() {
    PopIn(*Animator);
}

void RevealSummaryPartItem::Assign(std::shared_ptr<PartInstance> part) {
    MPBehaviourOf::Assign(part);
    Part->Assign(part);
}

void RevealSummaryPartItem::Appear() {
    PopIn(*animator);
}

void RevealSummaryPartItem::UdateNumber() {
    ReAssign();
    NotifyChange(Game::gamePlayer);
}

void RevealSummaryUniItem::Assign(UniAmount amount) {
    MPBehaviourOf::Assign(amount);
    Reward->Assign(std::move(amount));
}

void RevealSummaryUniItem::Appear() {
    PopIn(*animator);
}

}  // namespace vt
