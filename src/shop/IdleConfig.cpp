/*
 * Works out what a player earns while away and when those earnings begin. UpdateIdle writes to the
 * profile, creating the idle state and refilling its quick rewards, while the other methods return
 * a result and leave the profile's idle state as it is. IdleState builds on those results, turning
 * the hourly rates into whole ticks and paying them out. The perk sums come from Game::gamePlayer
 * and not from the player passed in, so UpdateIdle refills by the current profile's perks.
 */
#include "shop/IdleConfig.h"

#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/IdleState.h"

namespace vt {

VT_RECORD(IdleReward, Template, BaseRatePerHour);
VT_RECORD(IdleRewardList, Items);
VT_CLASS(IdleConfig, Asset, UnlocksAt, TickSeconds, MaxIdleTimeSeconds, QuickRewardTime, QuickRewardEnergyCost,
         QuickRewardCount, Rewards);

int32_t IdleConfig::FinalMaxIdleTimeSeconds() const {
    const auto& player = Game::gamePlayer;
    // Without a loaded profile the perk adds nothing and the plain setting stands. Two extra hours
    // turn the default 86400 seconds into 93600.
    const int32_t extraHours = player ? DealCardData::SumOfPerk(*player, &DealCardConfig::ExtraIdleHour) : 0;
    return MaxIdleTimeSeconds + static_cast<int32_t>(TimeSpan::FromHours(extraHours).TotalSeconds());
}

int32_t IdleConfig::FinalQuickRewardCount() const {
    const auto& player = Game::gamePlayer;
    return QuickRewardCount + (player ? DealCardData::SumOfPerk(*player, &DealCardConfig::ExtraFastIdleChance) : 0);
}

bool IdleConfig::UpdateIdle(GamePlayer& player) const {
    constexpr float kHeadStartTicks = 1.2f;  // There is something to collect at once.
    constexpr TimeSpan kRefillPeriod = TimeSpan::FromDays(1);

    if (player.HighestLeague() < UnlocksAt) {
        return false;
    }

    const DateTime now = GamePlayer::Now();
    if (player.Idle.empty()) {
        // With ticks of 600 seconds the start lies 720 seconds back: one tick is complete and 120
        // seconds count towards the next.
        const DateTime start = now.AddSeconds(-kHeadStartTicks * static_cast<float>(FinalTickSeconds()));
        player.Idle.push_back(std::make_shared<IdleState>(IdleState{.LastTime = start.ToBinary()}));
    }

    IdleState& state = *player.Idle.front();
    const DateTime lastRefill = DateTime::FromBinary(state.QRTime);
    // A QRTime of 0 means that no refill has happened yet. A state created just above has it, so
    // it falls through to its first refill and the method returns true.
    if (state.QRTime != 0 && LHelp::GetTimeAgo(lastRefill) <= kRefillPeriod.TotalSeconds()) {
        return false;
    }

    // Later refills keep the first one's time of day, so the hour does not drift with the player's
    // visits. After a refill on Monday at 09:00, an update on Wednesday at 15:00 stores Wednesday
    // 09:00.
    state.QRTime = (state.QRTime == 0 ? now : now.Midnight() + lastRefill.TimeOfDay()).ToBinary();
    state.QRCount = FinalQuickRewardCount();
    state.QRAds = 1;
    return true;
}

const IdleRewardList& IdleConfig::GetCurrentLeagueRewards(GamePlayer& player) const {
    return NearestAt(Rewards, static_cast<int32_t>(player.League()));
}

// The rates keep the order of Items, and IdleState::GetRewards relies on that when it pairs the
// two lists by index.
std::vector<float> IdleConfig::ComputeIncreases(GamePlayer& player) const {
    std::vector<float> rates;
    for (const IdleReward& reward : GetCurrentLeagueRewards(player).Items) {
        rates.push_back(reward.BaseRatePerHour);
    }
    return rates;
}

}  // namespace vt
