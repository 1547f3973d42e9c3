/*
 * Handles the current player's bets on stakes: payout rows, bet limits, placing a bet and removing
 * finished records. AddBet takes the limits from the stake's tier, lets the player's record accept
 * the chips, and then adds them to the stake's pot. The payout row is picked from the left side's
 * share at the first bet and kept in the record.
 */
#include <algorithm>

#include "events/SpeedStakeEventConfig.h"
#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"

namespace vt {
namespace {

const SpeedStakeEventConfig& Event() {
    return *Game::settings().SpeedStakeEvent;
}

}  // namespace

int32_t BetRatio::GetWinnerRatioIndex(float leftShare) {
    const std::vector<BetRatio>& rows = Event().Ratios;
    // Searches from the highest row down, which relies on ascending ratios. With ratios 0, 0.4 and
    // 0.6, a share of 0.5 gives index 1. Row 0 is the fallback and is never compared, so an empty
    // table also gives 0.
    for (auto index = static_cast<int32_t>(rows.size()) - 1; index > 0; --index) {
        if (rows[index].Ratio <= leftShare) {
            return index;
        }
    }
    return 0;
}

const BetRatio& BetRatio::GetWinnerRewardAmount(float leftShare) {
    // Unlike the overload below, this one throws on an empty table.
    return Event().Ratios.at(leftShare != 0 ? GetWinnerRatioIndex(leftShare) : 0);
}

int32_t BetRatio::GetWinnerRewardAmount(int32_t index, bool won, bool left) {
    if (Event().Ratios.empty()) {
        return 0;
    }

    const BetRatio& row = NearestAt(Event().Ratios, index);
    if (left) {
        return won ? row.WinnerReward : row.LoserReward;
    }
    return won ? row.WinnerReward_Two : row.LoserReward_Two;
}

std::shared_ptr<StakeTierConfig> StakeTierConfig::Get(SpeedStakeEventConfig::Tier tier) {
    return FindBy(Event().Tiers, &StakeTierConfig::Tier, tier);
}

bool SpeedStakeEventConfig::AddBet(StakeData& stake, EStakeBettingStatus side, int32_t stepIndex) {
    const auto record = StakeRecord::Get(stake.ID);
    const auto tier = StakeTierConfig::Get(stake.Tier);
    if (!record || !tier) {
        return false;
    }

    // Must be read before the record takes the bet, which may change its status.
    const bool isFirstBet = record->Status == EStakeBettingStatus::None;
    // With a limit of 100 and 80 already bet, a step of 50 is cut to 20. An index outside BetStep
    // throws.
    const int32_t amount = std::min(tier->BetStep.at(stepIndex), tier->MaxBets - record->BetAmount);
    if (!record->AddBet(side, amount)) {
        return false;
    }

    // The row follows the left side's share whichever side is backed: the table has columns for both.
    if (isFirstBet) {
        // Uses the pots as they stood before this bet, so the player's own chips do not move the
        // row.
        record->RatioIndex = BetRatio::GetWinnerRatioIndex(CalculateRatio(stake.LeftBets, stake.RightBets));
    }
    int32_t& pot = side == EStakeBettingStatus::Left ? stake.LeftBets : stake.RightBets;
    // Adds in 64 bits and caps the result, so a huge pot cannot overflow.
    pot = static_cast<int32_t>(std::min<int64_t>(int64_t{pot} + amount, INT32_MAX));

    Game::gamePlayer->AddActionCounter(1);
    MPBehaviour::NotifyChange(Game::gamePlayer);
    return true;
}

float SpeedStakeEventConfig::CalculateRatio(int32_t ownBets, int32_t otherBets) {
    const auto own = static_cast<float>(ownBets);
    // Equal pots include two empty ones, which would otherwise divide zero by zero. Pots of 30 and
    // 10 give 0.75.
    return ownBets == otherBets ? 0.5f : own / (own + static_cast<float>(otherBets));
}

bool SpeedStakeEventConfig::IsEnoughBet(int32_t amount) {
    return Game::gamePlayer->Event1 >= amount;
}

bool SpeedStakeEventConfig::IsCanBetting(Tier tier, int32_t currentAmount) {
    const auto config = StakeTierConfig::Get(tier);
    return config && currentAmount < config->MaxBets;
}

int32_t SpeedStakeEventConfig::GetTotalBets() {
    int32_t chips = 0;
    for (const auto& record : Game::gamePlayer->EventStakes) {
        chips += record->BetAmount;
    }
    return chips;
}

// The checks run in order, and the first that applies gives the answer. IsDeleteSuccess compares
// by enumerator order, so DataNull and Not also count as success; keep that order when adding
// states.
SpeedStakeEventConfig::EEventStakesState SpeedStakeEventConfig::DeleteRecord(std::string_view id, bool onlyAsk) {
    using enum EEventStakesState;

    if (!Game::gamePlayer) {
        return DataNull;
    }

    const auto record = FindBy(Game::gamePlayer->EventStakes, &StakeRecord::ID, id);
    if (!record) {
        return Not;
    }
    if (!record->HasEnded()) {
        return ExpirationTime;
    }
    if (record->IsFollow) {
        return Followed;
    }
    // A record with chips on it stays until IsToClaim is set.
    if (!record->IsToClaim && record->BetAmount > 0) {
        return IsCanClaim;
    }

    if (!onlyAsk) {
        std::erase(Game::gamePlayer->EventStakes, record);
    }
    return DeleteSuccess;
}

}  // namespace vt
