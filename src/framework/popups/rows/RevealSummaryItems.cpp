#include "framework/popups/rows/RevealSummaryItems.h"

#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(RevealSummaryItem, MPBehaviour, ConvertGroup, ConvertedTo, Animator);
VT_CLASS(RevealSummaryPartItem, MPBehaviour, animator);
VT_METHODS(RevealSummaryPartItem, UdateNumber);
VT_CLASS(RevealSummaryUniItem, MPBehaviour, Reward, animator);

namespace {

void PopIn(Animator& animator) {
    animator.Trigger("Start");
    Audio::Play("CardAppear");
}

}  // namespace

void RevealSummaryItem::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);
    // TODO(garage): add the field Car (NonOwnedCardItem), and bind it to CarConfig::GetCard(card->type)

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
    MPBehaviourOf::Assign(std::move(part));
    // TODO(garage): add the field Part (PartItem), and bind it to the part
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
