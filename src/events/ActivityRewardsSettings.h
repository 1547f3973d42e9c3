#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"

namespace vt {

struct ActivityRewardsState;
class ActivityRewardsSettings;

/// Rewards for an amount of money spent.
struct ActivityTier {
    int32_t RMBRequirement = 1;  ///< yuan
    std::vector<UniAmount> Rewards;
    std::vector<UniAmount> AlternativeRewards;  ///< for a player who already owns one of `Rewards`

    // Run-time state.
    Ref<ActivityRewardsSettings> ReletadSettings;
    std::shared_ptr<ActivityRewardsState> RelatedState;
    int32_t RelatedIdx = 0;  ///< also its claim bit
};

/// A period in which purchases add up towards rewards.
class ActivityRewardsSettings : public ScriptableObjectSafer {
public:
    std::string ID;
    std::string BaseIAP;  ///< the product whose prices convert yuan into the player's currency
    MetaGame::League UnlockLeague = MetaGame::League::League3;
    bool IsLocalTime = false;      ///< runs for `Duration` from the profile's creation, not by the schedule
    int64_t Duration = 0;          ///< seconds
    bool CanBeInParallel = false;  ///< may start while an earlier activity is running
    std::vector<std::shared_ptr<ActivityTier>> Tiers;
};

}  // namespace vt
