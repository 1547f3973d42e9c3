#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "framework/settings/SpecialDealIAP.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// One step of the racer pass, known by its identity.
struct TrophyHuntStep {
    UniAmount Underground;  ///< on the free track
    UniAmount Sponsor;
};

/// One ladder of the racer pass.
struct TrophyHuntWeek {
    MetaGame::League MaxLeague = MetaGame::League::League1;  ///< the highest league that it is meant for
    bool FirstItemFree = false;
    std::vector<std::shared_ptr<TrophyHuntStep>> Steps;  ///< at most 63, since claims are bits
};

/// The weekly racer pass.
class TrophyHuntSettings : public Asset {
public:
    std::vector<std::shared_ptr<TrophyHuntWeek>> Weeks;  ///< at least one
    SpecialDealIAP SubscriptionIAP;
    SpecialDealIAP SponsorBuyOneWeekIAP;
    int32_t SkipTierGemPrice = 0;
    int32_t StepTokens = 5;
    UniAmount SponsorPlateReward;  ///< takes the place of the first step's sponsor reward
};

}  // namespace vt
