#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/MilestoneConfig.h"
#include "framework/component/ScriptableObjectSafer.h"
#include "framework/settings/MetaGame.h"
#include "progress/TaskDefinition.h"
#include "shop/DailyDealTiers.h"
#include "shop/SnippetShopOffer.h"
#include "social/InboxMessage.h"

namespace vt {

class GachaConfig;

/// One row of the payout table. Rewards are medals for each chip.
struct BetRatio {
    float Ratio = 0;           ///< the smallest share of chips on the left side for which the row applies
    int32_t WinnerReward = 0;  ///< for a bet on the left side
    int32_t LoserReward = 0;
    int32_t WinnerReward_Two = 0;  ///< for a bet on the right side
    int32_t LoserReward_Two = 0;
};

struct StakeTierConfig;

/// The event in which players bet on other players' races. The asset's name is the event's identity.
class SpeedStakeEventConfig : public ScriptableObjectSafer {
public:
    enum class Tier : int32_t { Tier1, Tier2, Tier3 };

    MetaGame::League UnlocksAt = MetaGame::League::League3;
    std::string PlateFrame = "107_Stake";  ///< for the top of the leaderboard
    int32_t PlateFrameValidityDays = 14;
    int32_t PlateFrameTopPositions = 3;
    int32_t AdditionalScheduleMinutes = 480;  ///< the event stays on this long after its window
    int32_t LoopValue = 1000;                 ///< shown in the title of a loop milestone
    std::string ScheduleStart;                ///< unused
    std::string ScheduleEnd;                  ///< unused

    std::vector<BetRatio> Ratios;  ///< at least one, ascending
    std::vector<std::shared_ptr<StakeTierConfig>> Tiers;
    std::vector<int32_t> RaiseChipLimit;  ///< unused
    std::vector<int32_t> ChipLessThan;    ///< unused

    std::vector<std::shared_ptr<MilestoneStep>> LRewards;  ///< of the leaderboard, by rank
    std::vector<std::shared_ptr<TaskDefinition>> Tasks;
    std::vector<std::shared_ptr<MilestoneStep>> Milestones;
    std::vector<std::shared_ptr<MilestoneStep>>
        LoopMilestones;  ///< after the last milestone, grouped into loops by their ids

    std::vector<std::shared_ptr<DailyDealTiers>> DailyDeals;
    std::vector<std::shared_ptr<DailyDealTiers>> EventDeals;
    OptionalRef<GachaConfig> CarOffer;
    int32_t CarOfferCount = 0;  ///< unused
    std::vector<SnippetShopOffer> BigOffers;
    std::vector<SnippetShopOffer> SmallOffers;

    InboxMessage EndConversionTemplate;
    int32_t ConversionToCoinAmount = 100;  ///< coins for each token that is left at the end
};

/// The size of the bets on the stakes of one tier.
struct StakeTierConfig {
    SpeedStakeEventConfig::Tier Tier = SpeedStakeEventConfig::Tier::Tier1;
    int32_t DurationSeconds = 0;            ///< unused
    std::vector<MetaGame::League> Leagues;  ///< unused
    std::vector<int32_t> BetStep;           ///< chips for a press of the small button, and of the large one
    int32_t MaxBets = 0;                    ///< chips that one player may put on one stake
};

}  // namespace vt
