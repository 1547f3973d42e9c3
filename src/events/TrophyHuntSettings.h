#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "framework/settings/SpecialDealIAP.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class GamePlayer;
struct TrophyHuntWeek;

/// One step of the racer pass, known by its identity.
struct TrophyHuntStep {
    UniAmount Underground;  ///< on the free track
    UniAmount Sponsor;

    // A step that no ladder of the settings holds has no week, and 0 for the others.
    std::shared_ptr<TrophyHuntWeek> GetWeek() const;
    /// The index in its ladder, and the bit that marks its claims.
    int32_t GetStepID() const;
    /// The tokens that reach the step.
    int32_t Requirement() const;
    /// None for a ladder's first step.
    std::shared_ptr<TrophyHuntStep> GetPrevStep() const;

    /// The paid reward that the current profile is offered: on a first step, the sponsor's plate until that is won.
    const UniAmount& GetSponsor() const;
};

/// One ladder of the racer pass.
struct TrophyHuntWeek {
    MetaGame::League MaxLeague = MetaGame::League::League1;  ///< the highest league that it is meant for
    bool FirstItemFree = false;
    std::vector<std::shared_ptr<TrophyHuntStep>> Steps;  ///< at most 63, since claims are bits

    /// The ladder that the player is on in the running week, or would start on in another. None if no ladder fits.
    static std::shared_ptr<TrophyHuntWeek> GetCurrentWeek(uint32_t week, GamePlayer& player);

    /// The step that the player is working towards, or the last when all are reached.
    std::shared_ptr<TrophyHuntStep> GetStep(const GamePlayer& player) const;
    int32_t GetUnlockedCount(int32_t tokens) const;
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

    /// The head start that comes with buying the pass, once a week.
    static void Unlock10Steps(GamePlayer& player);
};

}  // namespace vt
