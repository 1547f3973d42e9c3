#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
class GamePlayer;
enum class EStakeBettingStatus : int32_t;
struct StakeData;

/// One row of the payout table. Rewards are medals for each chip.
struct BetRatio {
    float Ratio = 0;           ///< the smallest share of chips on the left side for which the row applies
    int32_t WinnerReward = 0;  ///< for a bet on the left side
    int32_t LoserReward = 0;
    int32_t WinnerReward_Two = 0;  ///< for a bet on the right side
    int32_t LoserReward_Two = 0;

    /// The row for this share of chips on the left side.
    static int32_t GetWinnerRatioIndex(float leftShare);
    /// The row that is shown before the player has bet.
    static const BetRatio& GetWinnerRewardAmount(float leftShare);
    /// Medals for each chip.
    static int32_t GetWinnerRewardAmount(int32_t index, bool won, bool left);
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

    using Player = std::shared_ptr<GamePlayer>;
    using Steps = std::vector<std::shared_ptr<MilestoneStep>>;

    // The event's course (SpeedStakeEventConfig.cpp).
    /// Still true during the extra minutes after the window.
    bool IsStart(const Player& player);
    bool IsEnd();
    /// While the event is on, brings the profile's part of it in line with this. True when the views must be told.
    bool UpdateAll(const Player& player);
    /// Mails coins for the shop tokens that are left. False when there are none.
    bool EndConversion(GamePlayer& player) const;

    // Whether something waits for the player on a page, or on any.
    static bool SpeedStakePageBadged(const GamePlayer& player);
    static bool TasksPageBadged(const GamePlayer& player);
    bool MilestonePageBadged(const GamePlayer& player) const;
    bool DealPageBadged(const GamePlayer& player);
    static bool ShopPageBadged(const GamePlayer& /*player*/) { return false; }
    bool Badged(const GamePlayer& player);

    // The current profile's bets (SpeedStakeBets.cpp).
    /// What became of a stake's record, or why it has to stay.
    enum class EEventStakesState : int32_t { DataNull, Not, DeleteSuccess, IsCanClaim, Followed, ExpirationTime };

    /// Bets one of the tier's steps, or what room is left. False, and nothing changes, when that cannot be done.
    static bool AddBet(StakeData& stake, EStakeBettingStatus side, int32_t stepIndex);
    /// The first side's share of all chips.
    static float CalculateRatio(int32_t ownBets, int32_t otherBets);
    static bool IsEnoughBet(int32_t amount);
    static bool IsCanBetting(Tier tier, int32_t currentAmount);
    static int32_t GetTotalBets();

    /// Removes a record once its stake has ended, is not followed and owes nothing.
    static EEventStakesState DeleteRecord(std::string_view id, bool onlyAsk);
    static bool IsCanDelete(std::string_view id) { return IsDeleteSuccess(DeleteRecord(id, /*onlyAsk=*/true)); }
    static bool IsDeleteSuccess(EEventStakesState state) { return state < EEventStakesState::IsCanClaim; }

    // Milestones and ranks (SpeedStakeMilestones.cpp).
    bool IsNeedUpdate = false;  ///< has the next folding worked out afresh

    /// The medals at which the regular milestones end.
    int32_t LoopStartPoint() const;
    /// The loop milestones with each loop folded into one row: its first uncollected step, or else its last.
    const Steps& GetFoldedMilestones(EMilestoneType type, bool force);
    /// Which round the step's loop was in at the last folding, from 1.
    int32_t GetMilestoneStep(const MilestoneStep& step) const;
    /// None for the first of the loop milestones.
    std::shared_ptr<MilestoneStep> GetPreMilestoneStep(const MilestoneStep& step) const;
    /// By rank, the leading ones with the frame.
    Steps GetLeaderboardRewards() const;

private:
    bool IsInExtraMinutes(const Player& player) const;

    Steps MilestoneStepTemp;                       ///< the last folding
    std::map<int32_t, int32_t> LoopMilestoneStep;  ///< by a loop's id, its round
};

/// The size of the bets on the stakes of one tier.
struct StakeTierConfig {
    SpeedStakeEventConfig::Tier Tier = SpeedStakeEventConfig::Tier::Tier1;
    int32_t DurationSeconds = 0;            ///< unused
    std::vector<MetaGame::League> Leagues;  ///< unused
    std::vector<int32_t> BetStep;           ///< chips for a press of the small button, and of the large one
    int32_t MaxBets = 0;                    ///< chips that one player may put on one stake

    /// None for a tier that the event does not have.
    static std::shared_ptr<StakeTierConfig> Get(SpeedStakeEventConfig::Tier tier);
};

}  // namespace vt
