/*
 * Draws one step of the pass as a row and passes its two claim buttons on to TrophyHuntClaims.
 * Assign works out the whole look from the profile's tokens, claim marks and pass, so a row shows
 * a change of the profile when it is assigned again. PlayUnlock is the exception: it lights the
 * glows between two drawings, through the same LightGlows that Assign uses.
 */
#include "events/TrophyHuntItem.h"

#include "events/TrophyHuntClaims.h"
#include "events/TrophyHuntSettings.h"
#include "framework/component/MPBehaviour.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

void Refuse(const TrophyHuntClaims::Refusal& refusal) {
    if (refusal) {
        ToastSystem::Show(Game::localization->Get(*refusal));
    }
}

}  // namespace

VT_CLASS(TrophyHuntItem, MPBehaviour, UndergroundReward, UndergroundCollected, UndergroundBG, UndergroundEnabled,
         UndergroundDisabled, UndergroundClaimed, UndergroundGlow, SponsorReward, SponsorCollected, SponsorBlocked,
         SponsorBlockCover, SponsorLocked, SponsorBG, SponsorEnabled, SponsorDisabled, SponsorClaimed, SponsorGlow,
         BadgeNumber, BadgeImage, TokenBadge, BG, BGEnabled, BGDisabled, Animator);
VT_METHODS(TrophyHuntItem, CollectUnderground, CollectSponsor, EarnByAd, PlayUnlock);

// The base is assigned first, because LightGlows further down reads the step back through
// AssignedTo().
void TrophyHuntItem::Assign(std::shared_ptr<TrophyHuntStep> step) {
    MPBehaviourOf::Assign(step);
    const GamePlayer& player = *Game::gamePlayer;
    const int32_t index = step->GetStepID();
    const bool freeClaimed = player.GetTHRewardClaimed(false, index);
    const bool sponsorClaimed = player.GetTHRewardClaimed(true, index);
    const bool hasPass = player.TrophyHuntSubscribed();
    const auto ladder = step->GetWeek();

    SetActiveIfNeeded(UndergroundCollected, freeClaimed);
    SetActiveIfNeeded(SponsorCollected, sponsorClaimed);

    const bool isFree = step->Requirement() <= 0;
    const bool firstIsFree = ladder && ladder->FirstItemFree;
    // The number counts the steps that cost tokens. With a free first step, index 0 shows no
    // number and index 1 shows 1; without one, index 0 shows 1.
    SetText(BadgeNumber, isFree ? "" : std::to_string(firstIsFree ? index : index + 1));
    SetActiveIfNeeded(TokenBadge, !isFree);
    BadgeImage->SetSprite(TrophyHuntClaims::StageBadge(*step, index));

    // ShowLocked overrules the tokens, so a row can be held in its unreached look although the
    // player has enough.
    const bool isReached = player.TrophyHuntTokens >= step->Requirement() && !ShowLocked;
    BG->SetColor(isReached ? BGEnabled : BGDisabled);
    if (!isReached) {
        UndergroundBG->SetColor(UndergroundDisabled);
        SponsorBG->SetColor(SponsorDisabled);
    } else {
        UndergroundBG->SetColor(freeClaimed ? UndergroundClaimed : UndergroundEnabled);
        SponsorBG->SetColor(sponsorClaimed ? SponsorClaimed : SponsorEnabled);
    }
    IsGlowing = LightGlows(isReached);
    // The nudge and the sponsor glow exclude each other: the nudge needs the pass to be missing,
    // the glow needs it to be there.
    const bool nudge = isReached && !sponsorClaimed && !hasPass;

    Animator->SetBool("Glowing", IsGlowing);
    // Ends an unlock that PlayUnlock began, since nothing else here sets the bool back.
    Animator->SetBool("Unlock", false);
    Animator->SetBool("Nudge", nudge);
    UndergroundReward->Assign(step->Underground);
    const UniAmount& sponsor = step->GetSponsor();
    SponsorReward->Assign(sponsor);

    SetActiveIfNeeded(SponsorBlocked, !hasPass);
    // The cover hides a sponsor reward that is both unpaid and unreached. A plate stays in sight,
    // and an empty reward has nothing to cover.
    SetActiveIfNeeded(SponsorBlockCover,
                      !hasPass && !isReached && sponsor.amount > 0 && sponsor.type != UniAmount::Type::PLATE);
}

void TrophyHuntItem::CollectUnderground() {
    if (IsAssigned()) {
        Refuse(TrophyHuntClaims::CollectUnderground(Game::gamePlayer, *AssignedTo()));
    }
}

void TrophyHuntItem::CollectSponsor() {
    if (IsAssigned()) {
        Refuse(TrophyHuntClaims::CollectSponsor(Game::gamePlayer, *AssignedTo()));
    }
}

void TrophyHuntItem::EarnByAd() {
    if (IsAssigned()) {
        // The mark is set before the notice, so that a listener that redraws already reads it.
        Game::gamePlayer->SetTHRewardEarned(AssignedTo()->GetStepID());
        NotifyChange(Game::gamePlayer);
    }
}

void TrophyHuntItem::PlayUnlock() {
    // The row is still drawn as not reached, and its glows come on with the unlock, ahead of its next drawing.
    if (IsAssigned()) {
        // Compares the tokens directly, since ShowLocked may still hold the row back. The result
        // is dropped, so IsGlowing keeps its old value until the next Assign.
        LightGlows(Game::gamePlayer->TrophyHuntTokens >= AssignedTo()->Requirement());
    }
    Animator->SetBool("Glowing", true);
    Animator->SetBool("Unlock", true);
}

// Needs an assigned step. A reached step with its free reward claimed, its sponsor reward
// unclaimed and no pass lights neither side and returns false.
bool TrophyHuntItem::LightGlows(bool isReached) {
    const GamePlayer& player = *Game::gamePlayer;
    const int32_t index = AssignedTo()->GetStepID();
    const bool freeGlows = isReached && !player.GetTHRewardClaimed(false, index);
    const bool sponsorGlows = isReached && !player.GetTHRewardClaimed(true, index) && player.TrophyHuntSubscribed();
    SetActiveIfNeeded(UndergroundGlow, freeGlows);
    SetActiveIfNeeded(SponsorGlow, sponsorGlows);
    return freeGlows || sponsorGlows;
}

}  // namespace vt
