#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/amounts/UniAmount.h"
#include "platform/core/date/DateTime.h"
#include "platform/scene/Ref.h"

namespace vt {

class DealCardConfig;
class GamePlayer;

/// The player's record of one day pass.
struct DealCardData {
    static constexpr int32_t Permantent = -1;  ///< the Count of a pass that is active for good
    static constexpr int32_t Done = -2;        ///< the Count of a conditioned pass that has been claimed

    std::string ID;     ///< the name of its configuration
    int64_t Last = 0;   ///< stored date of the last claim
    int32_t Count = 0;  ///< daily claims left, Permantent or Done

    // Not stored.
    mutable Ref<DealCardConfig> Config;

    /// The player's record of a pass, which is added when it is missing. None without a player.
    static std::shared_ptr<DealCardData> Get(GamePlayer* player, std::string_view id);
    /// What the player's active passes give together: `SumOfPerk(player, &DealCardConfig::ExtraIdleHour)`.
    static int32_t SumOfPerk(const GamePlayer& player, int32_t DealCardConfig::* perk);

    /// None for a pass that the settings no longer know. Such a pass is never active.
    Ref<DealCardConfig> GetConfig() const;
    /// Whether the current profile has every pass that this one depends on.
    bool HasConditions() const;
    bool IsActive() const;
    bool IsFree() const;
    /// Whether a pass of the current profile pays advert rewards without the advert.
    static bool HasAdSkip();

    /// Once on each calendar day, while it is active.
    bool CanClaim() const;
    DateTime NextClaimTime() const;
    void Claim();
    /// Books a claim, and leaves the granting and the notifying to the caller.
    std::vector<UniAmount> GetAndClaim();
    /// Adds the days that were paid for, and grants the instant rewards.
    void Buy();
};

}  // namespace vt
