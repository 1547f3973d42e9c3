/*
 * Works out where a step stands and what it costs by searching the ladders of the settings, since
 * a step stores neither its ladder nor its index. GetWeek does the search, and the index, the
 * requirement and the previous step follow from it. The ladder methods then turn a player's tokens
 * into a count of reached steps.
 */
#include "events/TrophyHuntSettings.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

const TrophyHuntSettings& Pass() {
    return *Game::settings().TrophyHunt;
}

// The first fit in list order wins, so the order of Weeks matters.
template <class Predicate>
std::shared_ptr<TrophyHuntWeek> FirstLadder(Predicate fits) {
    const auto found = std::ranges::find_if(Pass().Weeks, fits);
    return found != Pass().Weeks.end() ? *found : nullptr;
}

/// The number of steps when the ladder does not hold this one.
int32_t IndexIn(const TrophyHuntWeek& ladder, const TrophyHuntStep& step) {
    // Steps are compared by address: a copy with equal rewards is not found.
    const auto found = std::ranges::find(ladder.Steps, &step, &std::shared_ptr<TrophyHuntStep>::get);
    return static_cast<int32_t>(found - ladder.Steps.begin());
}

}  // namespace

VT_RECORD(TrophyHuntStep, Underground, Sponsor);
VT_RECORD(TrophyHuntWeek, MaxLeague, FirstItemFree, Steps);
VT_CLASS(TrophyHuntSettings, Asset, Weeks, SubscriptionIAP, SponsorBuyOneWeekIAP, SkipTierGemPrice, StepTokens,
         SponsorPlateReward);

std::shared_ptr<TrophyHuntWeek> TrophyHuntStep::GetWeek() const {
    return FirstLadder([&](const auto& ladder) { return IndexIn(*ladder, *this) < std::ssize(ladder->Steps); });
}

int32_t TrophyHuntStep::GetStepID() const {
    const auto ladder = GetWeek();
    return ladder ? IndexIn(*ladder, *this) : 0;
}

int32_t TrophyHuntStep::Requirement() const {
    const auto ladder = GetWeek();
    // With 5 tokens a step, index 2 needs 15, or 10 when the first step is free.
    return ladder ? (IndexIn(*ladder, *this) + (ladder->FirstItemFree ? 0 : 1)) * Pass().StepTokens : 0;
}

std::shared_ptr<TrophyHuntStep> TrophyHuntStep::GetPrevStep() const {
    const int32_t index = GetStepID();
    // An index above 0 proves that a ladder was found, so GetWeek() is not null here.
    return index > 0 ? GetWeek()->Steps[index - 1] : nullptr;
}

const UniAmount& TrophyHuntStep::GetSponsor() const {
    const GamePlayer& player = *Game::gamePlayer;
    const UniAmount& plate = Pass().SponsorPlateReward;

    const bool isStillToWin = player.SponsorPlateClaim == 0 && !player.HasPlate(plate.id);
    // Keeps the plate on the first step for the rest of the week in which it was won. Won in week
    // 12, it still shows in week 12, and week 13 shows the step's own reward.
    const bool wasWonThisWeek = player.SponsorPlateClaim == player.TrophyHuntWeek;
    return !GetPrevStep() && (isStillToWin || wasWonThisWeek) ? plate : Sponsor;
}

std::shared_ptr<TrophyHuntWeek> TrophyHuntWeek::GetCurrentWeek(uint32_t week, GamePlayer& player) {
    const auto& ladders = Pass().Weeks;
    // Within the player's own week the stored index decides, so a change of league does not swap
    // the ladder. The clamp covers a list that has become shorter.
    if (week == player.TrophyHuntWeek && !ladders.empty()) {
        return ladders[Clamp(player.TrophyHuntConfigIdx, 0, static_cast<int32_t>(ladders.size()) - 1)];
    }
    return FirstLadder([&](const auto& ladder) { return ladder->MaxLeague >= player.League(); });
}

std::shared_ptr<TrophyHuntStep> TrophyHuntWeek::GetStep(const GamePlayer& player) const {
    // Requirements rise with the index, so the count of reached steps is also the index of the
    // first unreached one.
    return Steps.empty() ? nullptr : NearestAt(Steps, GetUnlockedCount(player.TrophyHuntTokens));
}

int32_t TrophyHuntWeek::GetUnlockedCount(int32_t tokens) const {
    return static_cast<int32_t>(
        std::ranges::count_if(Steps, [tokens](const auto& step) { return step->Requirement() <= tokens; }));
}

void TrophyHuntSettings::Unlock10Steps(GamePlayer& player) {
    constexpr int32_t kUnlockedSteps = 10;

    if (player.Unlocked10Step == player.TrophyHuntWeek) {
        return;
    }
    player.Unlocked10Step = player.TrophyHuntWeek;

    const auto ladder = TrophyHuntWeek::GetCurrentWeek(player.TrophyHuntWeek, player);
    const int32_t reached = ladder->GetUnlockedCount(player.TrophyHuntTokens);
    const int32_t needed = NearestAt(ladder->Steps, reached + kUnlockedSteps - 1)->Requirement();
    // With 12 tokens at 5 a step and no free step, 2 steps are reached; index 11 needs 60, which
    // makes 12 reached. Near the ladder's end the last step may need less than the player has, and
    // max keeps the tokens.
    player.TrophyHuntTokens = std::max(player.TrophyHuntTokens, needed);
}

}  // namespace vt
