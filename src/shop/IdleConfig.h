#pragma once

#include <cstdint>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class GamePlayer;

struct IdleReward {
    UniAmount Template;  ///< what is paid; its amount is replaced
    float BaseRatePerHour = 0;
};

struct IdleRewardList {
    std::vector<IdleReward> Items;  ///< coins first, then materials
};

/// What the player earns while away.
class IdleConfig : public Asset {
public:
    MetaGame::League UnlocksAt = MetaGame::League::League1;
    int32_t TickSeconds = 600;
    int32_t MaxIdleTimeSeconds = 86400;
    int32_t QuickRewardTime = 18000;  ///< the seconds of idling that a quick reward is worth
    int32_t QuickRewardEnergyCost = 5;
    int32_t QuickRewardCount = 3;         ///< a day
    std::vector<IdleRewardList> Rewards;  ///< by league

    int32_t FinalTickSeconds() const { return TickSeconds; }
    int32_t FinalQuickRewardTime() const { return QuickRewardTime; }
    // With what the current profile's day passes add.
    int32_t FinalMaxIdleTimeSeconds() const;
    int32_t FinalQuickRewardCount() const;

    /// Starts the earnings once they unlock, and refills the quick rewards every 24 hours. True when it did either.
    bool UpdateIdle(GamePlayer& player) const;
    const IdleRewardList& GetCurrentLeagueRewards(GamePlayer& player) const;
    /// The hourly rate of each of the league's rewards.
    std::vector<float> ComputeIncreases(GamePlayer& player) const;
};

}  // namespace vt
