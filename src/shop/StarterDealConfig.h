#pragma once

#include <cstdint>

#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "framework/settings/SpecialDealIAP.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountList.h"

namespace vt {

/// The car, skin and extras that a new player is offered once.
class StarterDealConfig : public ScriptableObjectSafer {
public:
    SpecialDealIAP IAP;
    int32_t DurationSeconds = 0;
    MetaGame::League StartingLeague = MetaGame::League::League1;
    MetaGame::League LimitStartLeagueMax =
        MetaGame::League::League1;  ///< the sale never starts for a player beyond this league
    MetaGame::ECard Car = MetaGame::ECard::TRUE86;
    UniAmount SkinReward;
    UniAmountList OtherRewards;

    /// Hands the car out once no popup is in the way, and the rest after its reveal.
    void Reward() const;
};

}  // namespace vt
