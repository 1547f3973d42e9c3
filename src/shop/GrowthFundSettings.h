#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "framework/settings/SpecialDealIAP.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class GamePlayer;

/// One step of the growth fund or of the big event's pass, with a reward on each track.
struct GrowthFundStep {
    MetaGame::League League = MetaGame::League::League1;  ///< unlocks a step of the fund, and is its claim bit
    int32_t OtherRequirement = 0;                         ///< the progress that unlocks a step of the event
    UniAmount Level0;                                     ///< on the free track
    UniAmount Level1;
    UniAmount Level2;

    // Run-time state.
    bool IsFirst = false;
    bool IsEvent = false;
    int32_t Idx = 0;  ///< the claim bit of an event's step

    /// Its league's name.
    std::string ToString() const;
};

/// A ladder of rewards with one free track and two that are bought.
class GrowthFundSettings : public Asset {
public:
    MetaGame::League UnlockLeague = MetaGame::League::League3;
    std::vector<std::shared_ptr<GrowthFundStep>> Rewards;
    SpecialDealIAP Level1IAP;
    SpecialDealIAP Level2IAP;

    /// Whether the growth fund has a reward that the player can claim.
    static bool HasBadge(GamePlayer& player);
};

}  // namespace vt
