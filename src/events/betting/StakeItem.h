#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "car/model/CardView.h"
#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"
#include "online/messages/GameMessage.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Types.h"

namespace vt {

class Button;
class CountdownUI;
class Graphic;
class Image;
class Rect;
class Slider;
class Sprite;
class Text;
class UniAmountUI;
class UniCardItem;
enum class EStakeBettingStatus : int32_t;
struct StakeData;
struct StakeRecord;
struct StakeTierConfig;

/// One racer's half of a stake card: who races, in what, how many chips stand on them, what a chip pays, the bet
/// buttons, and after the race whether the player's call was right.
struct StakeSideUI {
    Ref<Node> PlateParent;
    Ref<Node> PlatePlaceholder;  ///< stands in for the plate while the card shows no stake
    Ref<UniCardItem> Car;
    Ref<Image> ButtonBG;     ///< behind the side's buttons; wears the side's look
    Ref<Image> SmallButton;  ///< the face of the small step's button
    Ref<Image> LargeButton;
    Ref<Text> SmallText;  ///< "Bet", or "Raise" on the backed side
    Ref<Text> LargeText;
    Ref<Text> SmallChips;  ///< the chips that a press puts on: "X10"
    Ref<Text> LargeChips;
    Ref<Image> ChipImage;   ///< beside the chip counter
    Ref<Text> ChipCounter;  ///< chips of all players on the side
    Ref<Image> BaseRewardImage;
    Ref<Text> BaseReward;     ///< medals for each chip
    Ref<UniAmountUI> Reward;  ///< the medals that the player's chips win
    Ref<Text> Multiplier;     ///< the player's chips on the side
    Ref<Node> YourBet;
    Ref<Node> WinGroup;
    Ref<Node> LoseGroup;
    std::vector<Ref<Node>> Highlights;
};

/// The card of one stake: the two racers on their plates with their cars, the track, the chips on each side and their
/// share, what a chip pays, the player's bet and the time left. It takes bets in a small and a large step, reports the
/// player's total to the server, opens the replay of a resolved race and pays out once the replay has been opened.
class StakeItem : public MPBehaviourOf<std::shared_ptr<StakeData>>, public IPlateHolder {
public:
    // The look of each tier, by the tier's value.
    std::vector<Ref<Sprite>> LeftTierSprites;  ///< the left side's part of the share bar, and its prize panel
    std::vector<Ref<Sprite>> RightTierSprites;
    std::vector<Color> LeftColors;
    std::vector<Color> RightColors;
    std::vector<Ref<Sprite>> ActionBulttonSpritesLeft;
    std::vector<Ref<Sprite>> ActionBulttonSpritesRight;
    std::vector<Ref<Sprite>> ButtonBGLeftSprites;
    std::vector<Ref<Sprite>> ButtonBGRightSprites;
    // The grey look of a side that cannot be backed.
    Color SpecialColor{0.6f, 0.64f, 0.72f};
    std::vector<Ref<Sprite>> ActionBulttonSpritesSpecial;
    std::vector<Ref<Sprite>> ButtonBGSpecialSprites;
    Color TrackColor{0.2f, 0.24f, 0.38f};    ///< an empty track picture
    std::vector<Ref<Sprite>> ClaimSprites;   ///< for a won bet, then a lost one
    std::vector<Ref<Sprite>> FollowSprites;  ///< following, then not

    StakeSideUI Left;
    StakeSideUI Right;
    Ref<Node> Badge;  ///< a bet whose payout waits
    Ref<Node> Mask;   ///< covers the card while it waits for the result, or when it is closed
    Ref<Node> MaskLoading;
    Ref<Text> MaskText;
    Ref<CountdownUI> Countdown;
    Ref<Slider> RatioSlider;  ///< the left side's share of the chips
    Ref<Image> RatioFill;
    Ref<Image> RatioBack;
    Ref<Image> MiddleChipImage;
    Ref<Image> TrackImage;
    Ref<Node> TopBG;
    Ref<Node> ClaimGroup;
    Ref<Image> ClaimImage;
    Ref<Text> ClaimText;
    Ref<Rect> EndReward;  ///< the payout: the medals of a chip times the chips
    Ref<Image> EndRewardImage;
    Ref<UniAmountUI> EndRewardBase;
    Ref<UniAmountUI> EndRewardTotal;
    Ref<Text> EndRewardBaseText;
    Ref<Text> EndRewardMultiplier;
    Ref<Image> FollowImage;
    Ref<Node> FollowHighlight;
    Ref<Node> NextButton;
    Ref<Node> ReplayButton;

    // The car pictures face each other across the middle, and a winner whose race was watched stands out. Each side's
    // x scale turns the nose of a card picture's car (kCardNose) towards the middle.
    Vec3 mLeftCarIconScale{1.1f * kCardNose, 1.1f, 1.1f};
    Vec3 mRightCarIconScale{-1.1f * kCardNose, 1.1f, 1.1f};
    Vec3 mLeftCarIconOriginalScale{kCardNose, 1, 1};
    Vec3 mRightCarIconOriginalScale{-kCardNose, 1, 1};

    void Assign(std::shared_ptr<StakeData> stake) override;

    void OnLeftButton() { Bet(0, LeftSide()); }
    void OnRightButton() { Bet(0, RightSide()); }
    void OnLeft10Button() { Bet(1, LeftSide()); }
    void OnRight10Button() { Bet(1, RightSide()); }
    void OnFollowButton();
    void OnNextButton();
    void OnWatchReplay();
    void OnCompensation();

    /// Sends the player's chip total on the stake when the server has not confirmed it yet.
    void SendBetMessageIfNeeded(StakeRecord& record);
    /// True when the reply was taken; the caller hands it on to the event page.
    bool TakeBetReply(int32_t amountSent);

    void SetPlate(Ref<NamePlate> plate, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    static EStakeBettingStatus LeftSide();
    static EStakeBettingStatus RightSide();

    /// Why a bet cannot be placed: a text to show, or none when it can.
    std::optional<std::string> RefusalOf(int32_t step, EStakeBettingStatus side) const;
    void Bet(int32_t step, EStakeBettingStatus side);

    void ShowOngoing(const StakeData& stake, const StakeRecord& record);
    void ShowResolved(const StakeData& stake, const StakeRecord& record);
    /// A closed slot, or one without a stake: the frame of a card under the mask.
    void ShowFinish(const StakeData& stake);
    void ShowPlaceholderData();
    void UpdateData(const StakeData& stake, const StakeRecord& record);
    void ShowBetOfSide(const StakeData& stake, const StakeRecord& record);
    void UpdateEndReward(const StakeData& stake, const StakeRecord& record);
    void ShowCurrencyIcons();

    /// Parts that every closed drawing shares: no cars, no plates, an empty track and an empty share.
    void ShowEmptyFrame();
    void ShowMask(bool shown, std::string_view text, bool loading);
    void ShowTierLook(size_t tier);
    void ShowSideLook(StakeSideUI& side, bool grey, size_t tier, bool isLeft);
    void ShowStepLabels(const StakeTierConfig* tier);
    void ShowBaseRewards(int32_t left, int32_t right);
    static void SetHighlighted(const StakeSideUI& side, bool highlighted);
    static void SetButtonTexts(const StakeSideUI& side, std::string_view text);
    void SpawnPlate(const StakeSideUI& side, const std::string& plate, const std::string& userID,
                    const std::string& name, Ref<NamePlate>& spawned, std::string& lastName);
    void RedrawPage() const;

    std::shared_ptr<StakeRecord> mStakeRecord;
    std::shared_ptr<StakeTierConfig> mTierConfig;
    std::string mLastLeftName;
    std::string mLastRightName;
    Ref<NamePlate> mLeftPlate;
    Ref<NamePlate> mRightPlate;
    Ref<Sprite> chipSprite;
    Ref<Sprite> medalSprite;
    GameMessage::Ptr bettingMessage;
    std::vector<std::string> mCurrentIDs;
};

/// Medals for a resolved bet: the row fixed at the first bet, read at the backed side's columns.
int32_t StakePayout(const StakeRecord& record, const StakeData& stake);

}  // namespace vt
