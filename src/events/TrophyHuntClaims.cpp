/*
 * Pays out the racer pass's rewards and works out what the lobby button shows. A step has two
 * claims, underground (`false` in the claim flags) and sponsor (`true`), both under its step ID,
 * and is reached when `TrophyHuntTokens` meets its requirement. The single claims give a reason
 * for refusing or an empty result for success; `CollectAll` gathers what is open into one payout.
 * Changes end with a notification, so listeners see the finished state.
 */
#include "events/TrophyHuntClaims.h"

#include <algorithm>
#include <vector>

#include "events/TrophyHuntSettings.h"
#include "framework/component/MPBehaviour.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/math/Scalar.h"
#include "progress/SeasonData.h"
#include "progress/TaskSettings.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

constexpr int32_t kStepsPerBadge = 10;

const TrophyHuntSettings& Pass() {
    return *Game::settings().TrophyHunt;
}

bool IsReached(const GamePlayer& player, const TrophyHuntStep& step) {
    // Meeting the requirement exactly is enough, so a step that requires 0 is reached from the
    // start.
    return player.TrophyHuntTokens >= step.Requirement();
}

/// After a claim: the week is brought up to date and the claim counts towards the tasks.
void AfterClaim(const std::shared_ptr<GamePlayer>& player) {
    player->UpdateTrophyHunt();
    TaskSettings::IncreaseStep(player, TASK::RACERPASSTIERS, 1);
}

std::vector<std::shared_ptr<TrophyHuntStep>> StepsOf(const std::shared_ptr<TrophyHuntWeek>& ladder) {
    // Without a ladder the list is empty, and `CollectAll` has nothing to loop over.
    return ladder ? ladder->Steps : std::vector<std::shared_ptr<TrophyHuntStep>>();
}

}  // namespace

TrophyHuntClaims::Refusal TrophyHuntClaims::CollectUnderground(const std::shared_ptr<GamePlayer>& player,
                                                               const TrophyHuntStep& step) {
    const int32_t index = step.GetStepID();
    // The checks stand before the payout, so a refusal changes nothing. A step claimed before is
    // reported as such, whatever the tokens are now.
    if (player->GetTHRewardClaimed(false, index)) {
        return EKey::ALREADYCOLLECTEDHUNT;
    }
    if (!IsReached(*player, step)) {
        return EKey::NEEDHUNTMORE;
    }

    UniAmount::ExpandAndCollect({step.Underground});
    player->SetTHRewardClaimed(false, index);
    AfterClaim(player);
    MPBehaviour::NotifyChange(player);
    return std::nullopt;
}

TrophyHuntClaims::Refusal TrophyHuntClaims::CollectSponsor(const std::shared_ptr<GamePlayer>& player,
                                                           const TrophyHuntStep& step) {
    const int32_t index = step.GetStepID();
    // Asked first, so a player without the pass is told to subscribe even where the step is not
    // reached either.
    if (!player->TrophyHuntSubscribed()) {
        return EKey::NEEDTOSUBSCRIBE;
    }
    if (player->GetTHRewardClaimed(true, index)) {
        return EKey::ALREADYCOLLECTEDHUNT;
    }
    if (!IsReached(*player, step)) {
        return EKey::NEEDHUNTMORE;
    }

    // Copied first: the plate rule gives another reward once the claim is marked.
    const UniAmount& shown = step.GetSponsor();
    const UniAmount reward = shown;
    player->SetTHRewardClaimed(true, index);
    // Compares addresses: the step hands out the plate setting itself when the plate rule applies.
    // The copy in `reward` has another address and would not match.
    if (&shown == &Pass().SponsorPlateReward) {
        player->SponsorPlateClaim = player->TrophyHuntWeek;
    }
    AfterClaim(player);
    UniAmount::ExpandAndCollect({reward});
    MPBehaviour::NotifyChange(player);
    return std::nullopt;
}

bool TrophyHuntClaims::CollectAll(const std::shared_ptr<GamePlayer>& player) {
    // With the switch off nothing is paid and the answer is still true, whereas at the end true
    // means that something was paid.
    if (!Game::CollectAll) {
        return true;
    }

    const bool hasPass = player->TrophyHuntSubscribed();
    std::vector<UniAmount> bundle;
    for (const auto& step : StepsOf(TrophyHuntWeek::GetCurrentWeek(player->TrophyHuntWeek, *player))) {
        const int32_t index = step->GetStepID();
        if (!IsReached(*player, *step)) {
            // Goes on instead of stopping, so the loop does not rely on the steps being in order
            // of requirement.
            continue;
        }

        if (hasPass && !player->GetTHRewardClaimed(true, index)) {
            const UniAmount& sponsor = step->GetSponsor();
            // The bundle takes its copy before the claim is marked, as in `CollectSponsor`.
            // Marking inside the loop lets `GetSponsor` take the plate claim into account for the
            // steps that follow.
            bundle.push_back(sponsor);
            if (&sponsor == &Pass().SponsorPlateReward) {
                player->SponsorPlateClaim = player->TrophyHuntWeek;
            }
            player->SetTHRewardClaimed(true, index);
            TaskSettings::IncreaseStep(player, TASK::RACERPASSTIERS, 1);
        }
        if (!player->GetTHRewardClaimed(false, index)) {
            bundle.push_back(step->Underground);
            player->SetTHRewardClaimed(false, index);
            // The two claims count separately, so a step with both open adds 2 to the task.
            TaskSettings::IncreaseStep(player, TASK::RACERPASSTIERS, 1);
        }
    }

    if (!bundle.empty()) {
        UniAmount::ExpandAndCollect(bundle);
    }
    // The action is counted and the change announced even when nothing was open.
    player->AddActionCounter(1);
    MPBehaviour::NotifyChange(player);
    return !bundle.empty();
}

bool TrophyHuntClaims::SkipByGems(const std::shared_ptr<GamePlayer>& player) {
    const UniAmount price = UniAmount::Currency(UniIDs::HardCurrency, Pass().SkipTierGemPrice);
    // Asks whether the price can be paid; the call with `true` below takes the gems.
    if (!price.Spend(false)) {
        return false;
    }

    price.Spend(true);
    // Adds a whole step's worth, so progress within the step is kept: with 5 tokens a step, 7
    // become 12.
    player->TrophyHuntTokens += Pass().StepTokens;
    MPBehaviour::NotifyChange(player);
    return true;
}

uint32_t TrophyHuntClaims::GetTrophyHuntWeek(const GamePlayer& player) {
    return player.RemoteSeason ? player.RemoteSeason->ID : 0;
}

DateTime TrophyHuntClaims::GetWeekEndTime(const GamePlayer& player) {
    // A week other than 0 proves that `RemoteSeason` is there, so it can be used without another
    // check.
    if (GetTrophyHuntWeek(player) != 0) {
        return DateTime::FromBinary(player.RemoteSeason->EndTime);
    }
    if (Game::isDebugBuild()) {
        const DateTime now = GamePlayer::Now();
        // Debug weeks end at the next full hour: 14:20 gives 15:00, and 23:20 gives midnight.
        return now.Midnight().AddHours(now.Hour() + 1);
    }

    // Counted from the universal date: east of it, a local Monday may already have begun the universal week.
    DateTime day = GamePlayer::Now().ToUniversal().Midnight().AddDays(1);
    // The search starts from tomorrow, so on a Monday it finds the next one, seven days on, and on
    // a Sunday the day after.
    while (day.DayOfWeek() != Weekday::Monday) {
        day = day.AddDays(1);
    }
    return day.ToLocal();
}

int32_t TrophyHuntClaims::ReachedSteps(const GamePlayer& player, const TrophyHuntWeek& ladder) {
    return ladder.GetUnlockedCount(player.TrophyHuntTokens);
}

bool TrophyHuntClaims::HasClaimable(const GamePlayer& player, const TrophyHuntWeek& ladder) {
    const bool hasPass = player.TrophyHuntSubscribed();
    return std::ranges::any_of(ladder.Steps, [&](const std::shared_ptr<TrophyHuntStep>& step) {
        const int32_t index = step->GetStepID();
        // An open sponsor reward counts just for pass holders; otherwise the button would glow for
        // something that `CollectSponsor` refuses.
        return IsReached(player, *step) &&
               (!player.GetTHRewardClaimed(false, index) || (hasPass && !player.GetTHRewardClaimed(true, index)));
    });
}

bool TrophyHuntClaims::IsComplete(const GamePlayer& player, const TrophyHuntWeek& ladder) {
    const bool hasPass = player.TrophyHuntSubscribed();
    // Goes by claims, not by tokens. Without the pass the underground rewards are enough, so a
    // ladder can become incomplete again when the player subscribes. A ladder without steps counts
    // as complete.
    return std::ranges::all_of(ladder.Steps, [&](const std::shared_ptr<TrophyHuntStep>& step) {
        const int32_t index = step->GetStepID();
        return player.GetTHRewardClaimed(false, index) && (!hasPass || player.GetTHRewardClaimed(true, index));
    });
}

int32_t TrophyHuntClaims::StageNumber(const GamePlayer& player, const TrophyHuntWeek& ladder) {
    const auto count = static_cast<int32_t>(ladder.Steps.size());
    const int32_t reached = ReachedSteps(player, ladder);
    // A free first step is not counted as a stage. Of 30 steps with 4 reached, the number is 4
    // with a free first step and 5 without; with all reached it is 29 or 30.
    return ladder.FirstItemFree ? std::min(reached, count - 1) : std::min(reached + 1, count);
}

Ref<Sprite> TrophyHuntClaims::StageBadge(const TrophyHuntStep& step, int32_t place) {
    // Place 9 gives badge 1 and place 10 badge 2. Badge 0 is kept for a step that requires
    // nothing, and places beyond the set get its last badge.
    const int32_t badge = step.Requirement() <= 0 ? 0 : place / kStepsPerBadge + 1;
    return Game::racePassBadges->Get(Clamp(badge, 0, static_cast<int32_t>(Game::racePassBadges->Set.size()) - 1));
}

int32_t TrophyHuntClaims::TokensTowardsStep(const GamePlayer& player, const TrophyHuntWeek& ladder) {
    const auto step = ladder.GetStep(player);
    // A step is taken to begin `StepTokens` below its requirement: with 5 tokens a step, a
    // requirement of 20 and 17 tokens held, 17 + 5 - 20 gives 2.
    return step ? player.TrophyHuntTokens + Pass().StepTokens - step->Requirement() : 0;
}

}  // namespace vt
