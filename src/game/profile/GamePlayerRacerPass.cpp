/*
 * Keeps the Trophy Hunt part of the profile in step with the current season. UpdateTrophyHunt
 * decides between asking for season data, joining a first week, staying in the week and turning to
 * a new one. Turning mails whatever was reached but not claimed before it wipes tokens and claims.
 * Claims are bits in two integers, one for the sponsor track and one for the underground track,
 * addressed by step id.
 */
#include <algorithm>

#include "events/TrophyHuntSettings.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/profile/GamePlayer.h"
#include "progress/SeasonData.h"
#include "social/InboxMessage.h"

namespace vt {
namespace {

// Collects rewards without marking them as claimed. With 50 tokens, steps requiring 30 and 50
// count and one requiring 80 does not. The sponsor part is added only for subscribers.
std::vector<UniAmount> UnclaimedRewards(const GamePlayer& player, const TrophyHuntWeek& ladder) {
    std::vector<UniAmount> rewards;
    for (const auto& step : ladder.Steps) {
        if (step->Requirement() > player.TrophyHuntTokens) {
            continue;
        }

        if (player.TrophyHuntSubscribed() && !player.GetTHRewardClaimed(true, step->GetStepID())) {
            UniAmount::MergeIntoList(step->Sponsor, rewards);
        }
        if (!player.GetTHRewardClaimed(false, step->GetStepID())) {
            UniAmount::MergeIntoList(step->Underground, rewards);
        }
    }
    return rewards;
}

// Reads the week, tokens, claims and subscription of the outgoing week, so it must run before any
// of them is reset.
void MailUnclaimedRewards(GamePlayer& player) {
    const auto ladder = TrophyHuntWeek::GetCurrentWeek(player.TrophyHuntWeek, player);
    std::vector<UniAmount> rewards = ladder ? UnclaimedRewards(player, *ladder) : std::vector<UniAmount>();
    if (rewards.empty()) {
        return;
    }

    const auto message = Game::settings().InboxConfig->TrophyHuntPrevMessage.MakeInstance();
    message->Rewards = std::move(rewards);
    player.Inbox.push_back(message);
}

void JoinWeek(GamePlayer& player, const SeasonData& season) {
    player.TrophyHuntWeek = season.ID;
    player.TrophyHuntWeekEnd = season.EndTime;
}

// Leaves the tokens alone: TurnWeek zeroes them itself, while ResetTrophyHunt keeps them. Clearing
// TrophyHuntVerified means that a stored receipt no longer counts until it is verified again.
void ClearProgress(GamePlayer& player) {
    player.TrophyHunt = player.NextTrophyHunt = 0;
    player.UndergroundRewardsClaimed = player.SponsorRewardsClaimed = 0;
    player.TrophyHuntVerified = false;
}

void TurnWeek(GamePlayer& player, const SeasonData& season) {
    const auto ladder = TrophyHuntWeek::GetCurrentWeek(season.ID, player);
    // Without a ladder for the new season the profile stays in its old week with everything
    // intact, and a later update tries again.
    if (!ladder) {
        return;
    }

    MailUnclaimedRewards(player);

    const auto& ladders = Game::settings().TrophyHunt->Weeks;
    JoinWeek(player, season);
    ClearProgress(player);
    const auto listed = std::ranges::find(ladders, ladder);
    // The position in the configured list, so the third ladder gives 2. A ladder that is not
    // listed gives 0.
    player.TrophyHuntConfigIdx = listed != ladders.end() ? static_cast<int32_t>(listed - ladders.begin()) : 0;
    player.TrophyHuntTokens = 0;
    player.SponsorRewardsEarned = 0;
}

/// Whoever has claimed a step must have reached it, even if the ladder has become steeper since.
void RaiseTokensToClaimedSteps(GamePlayer& player) {
    const auto ladder = TrophyHuntWeek::GetCurrentWeek(player.TrophyHuntWeek, player);
    if (!ladder) {
        return;
    }

    for (const auto& step : ladder->Steps) {
        // A claim on either track is enough. A claimed step that now requires 80 lifts 60 tokens
        // to 80, and tokens are never lowered.
        if (GamePlayer::IsBit(player.UndergroundRewardsClaimed | player.SponsorRewardsClaimed, step->GetStepID())) {
            player.TrophyHuntTokens = std::max(player.TrophyHuntTokens, step->Requirement());
        }
    }
}

}  // namespace

// Two ways lead to yes: a verified receipt, or a single week that matches the current one. The
// zero test keeps two unset weeks from matching each other.
bool GamePlayer::TrophyHuntSubscribed() const {
    const bool hasSubscription = !TrophyHuntSubscribedReceipt.empty() && TrophyHuntVerified;
    return hasSubscription || (TrophyHuntSingleWeek != 0 && TrophyHuntSingleWeek == TrophyHuntWeek);
}

bool GamePlayer::GetTHRewardClaimed(bool sponsor, int32_t step) const {
    return IsBit(sponsor ? SponsorRewardsClaimed : UndergroundRewardsClaimed, step);
}

void GamePlayer::SetTHRewardClaimed(bool sponsor, int32_t step) {
    // The claims are 64 bits wide, which leaves room for 64 different step ids on each track.
    uint64_t& claimed = sponsor ? SponsorRewardsClaimed : UndergroundRewardsClaimed;
    claimed = SetBit(claimed, step);
}

void GamePlayer::ResetTrophyHunt() {
    ClearProgress(*this);
    TrophyHuntWeek = TrophyHuntSingleWeek = 0;
    TrophyHuntWeekEnd = 0;
    TrophyHuntSubscribedReceipt.clear();
}

void GamePlayer::UpdateTrophyHunt() {
    const SeasonData& season = *RemoteSeason;
    // An unknown season must not turn a week that is under way, so the season data is requested
    // and the profile stays untouched.
    if (season.ID == 0 && (TrophyHuntWeek != 0 || Now() > DateTime::FromBinary(TrophyHuntWeekEnd))) {
        SeasonData::UpdateSeasonInfo();
        return;
    }

    // What was earned before the season was known carries into the first week.
    if (season.ID != 0 && TrophyHuntWeek == 0) {
        JoinWeek(*this, season);
    }

    // After joining, the ids are equal, so season 5 with no previous week keeps its tokens. Season
    // 6 with week 5 stored goes to TurnWeek instead.
    if (season.ID == TrophyHuntWeek) {
        RaiseTokensToClaimedSteps(*this);
    } else {
        TurnWeek(*this, season);
    }
}

}  // namespace vt
