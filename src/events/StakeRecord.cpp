/*
 * Keeps the player's side of the betting event: records in the profile's `EventStakes`, tied to
 * stakes by ID. `Add` makes them for open stakes, `AddBet`, `Follow` and `Claim` change them, and
 * `CleanUp` drops those whose stake is gone. Apart from `SpendBet`, which is handed its player,
 * the changes to chips and records go to the current profile.
 */
#include "events/StakeRecord.h"

#include "events/StakeData.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "progress/TaskSettings.h"

namespace vt {
namespace {

void CountAction() {
    // Counted first, so that those who are notified find the new count.
    Game::gamePlayer->AddActionCounter(1);
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

}  // namespace

VT_ENUM(EStakeBettingStatus, None, Left, Right);
VT_RECORD(StakeRecord, ID, BetAmount, BetAmountServer, IsToClaim, Status, RatioIndex, ExpirationTime, IsWatchReplay,
          IsFollow);

std::shared_ptr<StakeRecord> StakeRecord::Get(std::string_view id) {
    if (id.empty() || !Game::gamePlayer) {
        Console::Error("A stake's record needs an id and a profile");
        return nullptr;
    }
    return FindBy(Game::gamePlayer->EventStakes, &StakeRecord::ID, id);
}

bool StakeRecord::Add(const StakeData& stake) {
    auto& records = Game::gamePlayer->EventStakes;
    if (FindBy(records, &StakeRecord::ID, stake.ID)) {
        return false;
    }

    records.push_back(std::make_shared<StakeRecord>(StakeRecord{.ID = stake.ID, .ExpirationTime = stake.EndTime}));
    return true;
}

bool StakeRecord::Add(const StakeDataSet& stakes) {
    bool added = false;
    for (const auto& stake : stakes.Set) {
        // `|=` calls `Add` for each open stake. A short-circuiting `||` on `added` would stop
        // after the first new record.
        added |= !stake->HasEnded() && Add(*stake);
    }
    return added;
}

bool StakeRecord::CleanUp(const StakeDataSet& stakes) {
    const auto hasNoStake = [&](const auto& record) { return !FindBy(stakes.Set, &StakeData::ID, record->ID); };
    // Against an empty set no record finds its stake, so all of them go.
    return std::erase_if(Game::gamePlayer->EventStakes, hasNoStake) > 0;
}

bool StakeRecord::AddBet(EStakeBettingStatus side, int32_t amount) {
    // The chips go first, so a refusal leaves side and amount untouched. Bets add up: 30 on top of
    // 50 makes 80.
    if (!SpendBet(*Game::gamePlayer, amount)) {
        return false;
    }

    Status = side;
    BetAmount += amount;
    return true;
}

bool StakeRecord::SpendBet(GamePlayer& player, int32_t amount) {
    // Staking everything is allowed: 100 out of 100 leaves 0.
    if (player.Event1 < amount) {
        return false;
    }

    player.Event1 -= amount;
    TaskSettings::IncreaseStep(&player, TASK::SPENDEVENT1, amount);
    return true;
}

bool StakeRecord::Claim() {
    // Following ends even if the payout was taken before, but the action is counted just the first
    // time.
    IsFollow = false;
    if (IsToClaim) {
        return false;
    }

    IsToClaim = true;
    CountAction();
    return true;
}

void StakeRecord::Follow(bool follow) {
    IsFollow = follow;
    CountAction();
}

bool StakeRecord::HasEnded() const {
    return GamePlayer::Now() > DateTime::FromBinary(ExpirationTime);
}

bool StakeRecord::IsWin(StakeResult result) const {
    // A record without a bet has the side `None` and so wins with no result.
    return (result == StakeResult::LEFTWIN && Status == EStakeBettingStatus::Left) ||
           (result == StakeResult::RIGHTWIN && Status == EStakeBettingStatus::Right);
}

}  // namespace vt
