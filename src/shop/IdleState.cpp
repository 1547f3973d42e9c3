/*
 * Turns the time since LastTime into rewards and pays them. GetIncreases counts whole ticks and
 * sums the earnings of each, GetRewards rounds those sums up into amounts, and the two collecting
 * methods hand the amounts to Pay. CollectRewards also moves LastTime forward, which is what uses
 * up the idle time; CollectQuickRewards leaves it alone. Apart from GetIncreases, the member
 * functions work on the current profile, which must be loaded.
 */
#include "shop/IdleState.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "progress/TaskSettings.h"
#include "shop/IdleConfig.h"

namespace vt {
namespace {

const IdleConfig& Config() {
    return *Game::settings().IdleConfig;
}

int64_t SecondsSince(int64_t storedDate) {
    return TruncateToInt64(LHelp::GetTimeAgo(DateTime::FromBinary(storedDate)));
}

// The division drops an unfinished tick. With ticks of 600 seconds, 599 measured seconds make one
// tick and 598 make none.
int64_t TicksIn(int64_t seconds, const IdleConfig& config) {
    // LHelp::GetTimeAgo holds a second back.
    return (seconds + 1) / config.FinalTickSeconds();
}

void Pay(const std::vector<UniAmount>& rewards) {
    UniAmount::ExpandAndCollect(rewards);
    TaskSettings::IncreaseStep(Game::gamePlayer, TASK::COLLECTIDLEREWARDS, 1);
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

}  // namespace

VT_RECORD(IdleState, LastTime, QRCount, QRAds, QRTime);

std::vector<float> IdleState::GetIncreases(const IdleConfig& config, GamePlayer& player, int32_t forceTime) const {
    constexpr float kSecondsPerHour = 3600;

    // A negative forceTime selects the uncollected time, cut off at the idle limit. A time that is
    // passed in is taken as it is, without that limit.
    const int64_t seconds =
        forceTime < 0 ? std::min<int64_t>(SecondsSince(LastTime), config.FinalMaxIdleTimeSeconds()) : forceTime;
    const int64_t ticks = TicksIn(seconds, config);

    std::vector<float> increases;
    for (const float hourlyRate : config.ComputeIncreases(player)) {
        const float perTick = hourlyRate * static_cast<float>(config.FinalTickSeconds()) / kSecondsPerHour;

        // Tick by tick: players know the amounts that this sum rounds up to.
        float& sum = increases.emplace_back();
        // Adding floats one by one can end slightly off a single multiplication. Since GetRewards
        // rounds up, replacing the loop with a product could shift a payment by one unit.
        for (int64_t i = 0; i < ticks; ++i) {
            sum += perTick;
        }
    }
    return increases;
}

std::vector<UniAmount> IdleState::GetRewards(int32_t forceTime) const {
    GamePlayer& player = *Game::gamePlayer;
    const std::vector<IdleReward>& kinds = Config().GetCurrentLeagueRewards(player).Items;
    const std::vector<float> increases = GetIncreases(Config(), player, forceTime);

    std::vector<UniAmount> rewards;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Any fraction pays a whole unit: 16.67 becomes 17. Kinds that earned nothing are left
        // out, so an empty list means that there is nothing to collect.
        if (const int32_t amount = CeilToInt(increases[i]); amount > 0) {
            rewards.push_back(kinds[i].Template.CopyWithDifferentAmount(amount));
        }
    }
    return rewards;
}

void IdleState::CollectRewards() {
    constexpr int64_t kMostTicksCounted = 10'000;

    // The rewards must be computed before LastTime moves, because they are measured from it.
    const std::vector<UniAmount> rewards = GetRewards();
    if (rewards.empty()) {
        ToastSystem::Show(Localization::EKey::NOMORELEFT);
        return;
    }

    // The same count as the payment's, so that no tick is paid twice.
    const int64_t ticks = TicksIn(SecondsSince(LastTime), Config());
    const auto paidSeconds = static_cast<double>(ticks * Config().FinalTickSeconds());
    // The ticks here are not cut off at the idle limit, unlike the paid ones. After 100000 seconds
    // with the default settings, 144 ticks are paid, but LastTime advances by 166 ticks, or 99600
    // seconds, and 400 seconds remain.
    const DateTime paidUpTo = DateTime::FromBinary(LastTime).AddSeconds(paidSeconds);
    // Beyond 10000 ticks, about 69 days at 600 seconds each, the remainder is dropped and counting
    // restarts from now.
    LastTime = (ticks > kMostTicksCounted ? GamePlayer::Now() : paidUpTo).ToBinary();

    Pay(rewards);
}

void IdleState::CollectQuickRewards() const {
    // The default 18000 seconds pay for 30 ticks, whatever time is waiting to be collected.
    Pay(GetRewards(Config().FinalQuickRewardTime()));
}

}  // namespace vt
