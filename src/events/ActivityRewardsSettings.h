#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class ActivityRewardsSettings;
class GamePlayer;
struct ActivityRewardsState;

/// Rewards for an amount of money spent.
struct ActivityTier {
    int32_t RMBRequirement = 1;  ///< yuan
    std::vector<UniAmount> Rewards;
    std::vector<UniAmount> AlternativeRewards;  ///< for a player who already owns one of `Rewards`

    // Run-time state.
    Ref<ActivityRewardsSettings> ReletadSettings;
    std::shared_ptr<ActivityRewardsState> RelatedState;
    int32_t RelatedIdx = 0;  ///< also its claim bit

    /// In the store's currency; out of reach while nothing can be bought. It needs the run-time links.
    float GetRequirement() const;
    const std::vector<UniAmount>& GetRewards(const GamePlayer& player) const;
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

    /// None for an id that the settings do not list.
    static Ref<ActivityRewardsSettings> Get(std::string_view id);
    /// Links every activity's tiers to it and to the player's state.
    static void UpdateReferences(const GamePlayer& player);

    // Of the gem pack `BaseIAP`. They are 0, or empty, while that cannot be bought.
    float GetBasePrice() const;
    float GetBaseRMBPrice() const;
    std::string GetBaseRMBCurrency() const;
    /// The same for `BaseIAP` as written, whatever the edition: the currency that money texts are written for.
    std::string GetConfiguredCurrency() const;
};

}  // namespace vt
