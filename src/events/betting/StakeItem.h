#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "online/messages/GameMessage.h"
#include "platform/core/math/Color.h"

namespace vt {

class Button;
class Image;
class Text;
enum class EStakeBettingStatus : int32_t;
struct StakeData;
struct StakeRecord;
struct StakeTierConfig;

/// The card of one stake: the two racers and their chips, what a chip pays on each side, the player's bet and the
/// time left. It takes bets in a small and a large step, reports the player's total to the server, opens the replay of
/// a resolved race and pays out once the replay has been opened.
class StakeItem : public MPBehaviourOf<std::shared_ptr<StakeData>> {
public:
    Ref<Text> TierName;
    Ref<Text> Countdown;
    Ref<Text> Track;
    Ref<Text> LeftName;
    Ref<Text> RightName;
    Ref<Text> LeftChips;
    Ref<Text> RightChips;
    Ref<Text> LeftReward;  ///< medals for each chip
    Ref<Text> RightReward;
    Ref<Text> LeftYourBet;  ///< the player's chips on the side
    Ref<Text> RightYourBet;
    Ref<Image> RatioBar;  ///< filled by the left side's share
    Ref<Text> LeftSmallLabel;
    Ref<Text> LeftLargeLabel;
    Ref<Text> RightSmallLabel;
    Ref<Text> RightLargeLabel;
    Ref<Node> Bets;  ///< the four bet buttons
    Ref<Node> Mask;  ///< covers the card while it waits, or when it is closed
    Ref<Text> MaskText;
    Ref<Node> Outcome;  ///< the result, the replay and the claim
    Ref<Text> OutcomeText;
    Ref<Text> EndReward;
    Ref<Button> ReplayButton;
    Ref<Button> ClaimButton;
    Ref<Button> NextButton;
    Ref<Button> FollowButton;  ///< while bets are taken
    Ref<Text> FollowText;
    Color SideColor{0.95f, 0.55f, 0.2f};
    Color GreyColor{0.45f, 0.48f, 0.56f};

    void Assign(std::shared_ptr<StakeData> stake) override;

    void OnLeftButton() { Bet(0, Left()); }
    void OnRightButton() { Bet(0, Right()); }
    void OnLeft10Button() { Bet(1, Left()); }
    void OnRight10Button() { Bet(1, Right()); }
    void OnFollowButton();
    void OnNextButton();
    void OnWatchReplay();
    void OnCompensation();

    /// Sends the player's chip total on the stake when the server has not confirmed it yet.
    void SendBetMessageIfNeeded(StakeRecord& record);
    /// True when the reply was taken; the caller hands it on to the event page.
    bool TakeBetReply(int32_t amountSent);

private:
    static EStakeBettingStatus Left();
    static EStakeBettingStatus Right();

    /// Why a bet cannot be placed: a text to show, or none when it can.
    std::optional<std::string> RefusalOf(int32_t step, EStakeBettingStatus side) const;
    void Bet(int32_t step, EStakeBettingStatus side);
    void ShowPlaceholder(std::string_view text);
    void ShowSides(const StakeData& stake, const StakeRecord& record);
    void ShowOutcome(const StakeData& stake, const StakeRecord& record);
    void RedrawPage() const;

    std::shared_ptr<StakeRecord> mStakeRecord;
    std::shared_ptr<StakeTierConfig> mTierConfig;
    GameMessage::Ptr bettingMessage;
    std::vector<std::string> mCurrentIDs;
};

/// Medals for a resolved bet: the row fixed at the first bet, read at the backed side's columns.
int32_t StakePayout(const StakeRecord& record, const StakeData& stake);

}  // namespace vt
