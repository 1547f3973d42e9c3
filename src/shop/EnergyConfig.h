#pragma once

#include <cstdint>

#include "platform/core/date/DateTime.h"
#include "platform/scene/content/Assets.h"
#include "shop/RechargeConfig.h"

namespace vt {

class GamePlayer;

/// The energy that league races cost, and how it comes back.
class EnergyConfig : public Asset {
public:
    int32_t BaseMaxEnergy = 30;  ///< without day passes
    int32_t RaceEnergyCost = 1;  ///< a race takes one point whatever this says
    int32_t MinutesPerEnergy = 60;
    RechargeConfig RechargeSettings;

    /// With what the player's day passes add. Grants may take energy above it.
    int32_t GetMaxEnergy(const GamePlayer* player) const;
    /// Of the current profile.
    int32_t MaxEnergy() const;

    /// Whether there is a point to spend; unless `preview`, it is spent. Without one, the lobby offers a refill.
    static bool SpendEnergy(GamePlayer& player, bool preview);
    /// Regenerates, and forgets yesterday's refills. True when the caller must notify the profile's views.
    bool UpdateEnergy(GamePlayer& player) const;

    /// When the period that began at `leUpdate` ends.
    DateTime NextTime(DateTime leUpdate) const { return leUpdate.AddMinutes(MinutesPerEnergy); }
    /// Counts the running period in full, and lies far in the past while the current profile is not regenerating.
    DateTime GetFullEnergyTime() const;
};

}  // namespace vt
