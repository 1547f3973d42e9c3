/*
 * Draws one stake as a card and carries out the player's actions on it: betting, following,
 * watching the race and collecting medals. Assign is the central drawing path: it fetches the tier
 * and the player's record, picks a look by the stake's result and fills in bets and payouts. The
 * bet, follow, next and claim buttons change the stake or its record first and redraw afterwards.
 * Drawing a running or decided stake also reports the player's chips whenever the record differs
 * from the amount last booked as known to the server.
 */
#include "events/betting/StakeItem.h"

#include <algorithm>
#include <limits>

#include "events/SpeedStakeEventConfig.h"
#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "events/betting/PopupSpeedStake.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/ClaimedTypes.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniCardItem.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSwitches.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/network/MVNetwork.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_RECORD(StakeSideUI, PlateParent, PlatePlaceholder, Car, ButtonBG, SmallButton, LargeButton, SmallText, LargeText,
          SmallChips, LargeChips, ChipImage, ChipCounter, BaseRewardImage, BaseReward, Reward, Multiplier, YourBet,
          WinGroup, LoseGroup, Highlights);
VT_CLASS(StakeItem, MPBehaviour, LeftTierSprites, RightTierSprites, LeftColors, RightColors, ActionBulttonSpritesLeft,
         ActionBulttonSpritesRight, ButtonBGLeftSprites, ButtonBGRightSprites, SpecialColor,
         ActionBulttonSpritesSpecial, ButtonBGSpecialSprites, TrackColor, ClaimSprites, FollowSprites, Left, Right,
         Badge, Mask, MaskLoading, MaskText, Countdown, RatioSlider, RatioFill, RatioBack, MiddleChipImage, TrackImage,
         TopBG, ClaimGroup, ClaimImage, ClaimText, EndReward, EndRewardImage, EndRewardBase, EndRewardTotal,
         EndRewardBaseText, EndRewardMultiplier, FollowImage, FollowHighlight, NextButton, ReplayButton,
         mLeftCarIconScale, mRightCarIconScale, mLeftCarIconOriginalScale, mRightCarIconOriginalScale);
VT_METHODS(StakeItem, OnLeftButton, OnRightButton, OnLeft10Button, OnRight10Button, OnFollowButton, OnNextButton,
           OnWatchReplay, OnCompensation);

namespace {

using Key = Localization::EKey;
using Side = EStakeBettingStatus;

/// Where the payout panel stands: beside the middle, over the half of the racer who was not backed.
constexpr float kEndRewardX = 130;

std::string Say(Key key) {
    return Game::localization->Get(key);
}

std::string Times(int64_t amount) {
    return "X" + std::to_string(amount);
}

SpeedStakeEventConfig& BettingEvent() {
    return *Game::settings().SpeedStakeEvent;
}

/// The zone of the stake's race. None when the server names a league or race that the table does not have.
std::optional<MetaGame::Zone> ZoneOf(const StakeData& stake) {
    const auto league = Game::settings().LeagueProgress->GetSet(stake.League);
    // The race index is compared as a signed number, so a negative one and one past the end both
    // give no zone.
    if (!league || stake.Race < 0 || stake.Race >= std::ssize(league->Races)) {
        return std::nullopt;
    }
    return league->Races[stake.Race];
}

// A step that the tier lacks counts as 0 chips. With steps of 10 and 50, step 1 gives 50 and step
// 2 gives 0.
int32_t StepOf(const StakeTierConfig& tier, int32_t step) {
    return step >= 0 && step < std::ssize(tier.BetStep) ? tier.BetStep[step] : 0;
}

/// An entry of a look that is set per tier; a tier beyond the list keeps what is shown.
template <typename T>
const T* At(const std::vector<T>& entries, size_t index) {
    // The pointer leads into the list itself, so nothing is copied. A negative tier that was cast
    // to size_t becomes a huge index and falls outside the list too.
    return index < entries.size() ? &entries[index] : nullptr;
}

void SetSprite(const Ref<Image>& image, const std::vector<Ref<Sprite>>& sprites, size_t index) {
    if (const Ref<Sprite>* sprite = At(sprites, index); image && sprite) {
        image->SetSprite(*sprite);
    }
}

void SetColor(const Ref<Text>& label, const Color* color) {
    if (label && color) {
        label->SetColor(*color);
    }
}

// The product is taken in 64 bits and then clamped: 3 medals for each of 1,000,000,000 chips would
// be 3,000,000,000 and becomes 2,147,483,647. A negative product becomes 0.
int32_t Medals(int32_t perChip, int32_t chips) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{perChip} * chips, 0, INT32_MAX));
}

// No value hides the view, whereas a value of 0 is still shown as an amount.
void ShowAmount(const Ref<UniAmountUI>& view, std::optional<int32_t> medals) {
    SetActiveIfNeeded(view, medals.has_value());
    if (view && medals) {
        view->Assign(UniAmount::Currency(UniIDs::Event2, *medals));
    }
}

void SetIconScale(const Ref<UniCardItem>& car, Vec3 scale) {
    if (car && car->Icon) {
        car->Icon->GetNode().SetLocalScale(scale);
    }
}

}  // namespace

// The lookup also takes whether the bet won, so a lost bet is paid by its own rate. At a rate of
// 3, a bet of 20 chips pays 60 medals.
int32_t StakePayout(const StakeRecord& record, const StakeData& stake) {
    // The row was picked by the left side's share whichever side was backed; its columns for the backed side pay.
    const int32_t perChip =
        BetRatio::GetWinnerRewardAmount(record.RatioIndex, record.IsWin(stake.Result), record.Status == Side::Left);
    return Medals(perChip, record.BetAmount);
}

EStakeBettingStatus StakeItem::LeftSide() {
    return Side::Left;
}

EStakeBettingStatus StakeItem::RightSide() {
    return Side::Right;
}

void StakeItem::Assign(std::shared_ptr<StakeData> stake) {
    if (!stake) {
        Console::Error("A stake card has no stake");
        ShowPlaceholderData();
        return;
    }
    // The server's copy may come before its own count of a bet made here: the card never shows fewer chips.
    if (const auto shown = AssignedTo(); shown && shown != stake && shown->ID == stake->ID && !stake->ID.empty()) {
        // Each side keeps the larger count. If the card shows 120 chips and the server's copy says
        // 100, it stays at 120; a later copy with 150 raises it.
        stake->LeftBets = std::max(stake->LeftBets, shown->LeftBets);
        stake->RightBets = std::max(stake->RightBets, shown->RightBets);
    }
    // An empty ID is a slot without a stake. It gets no record below either, so it ends at the
    // placeholder look.
    if (stake->ID.empty()) {
        stake->Result = StakeResult::FINISH;
    }
    // Binding comes after the comparison above, which still needs AssignedTo to return the stake
    // shown before.
    MPBehaviourOf::Assign(stake);

    const Ref<PopupSpeedStake> page = Singleton<PopupSpeedStake>::Instance();
    mTierConfig = StakeTierConfig::Get(stake->Tier);
    mStakeRecord = stake->ID.empty() ? nullptr : StakeRecord::Get(stake->ID);
    // This test precedes the look and the bet report, so a stake of a finished event, or one that
    // can be deleted, is not reported from here.
    if ((page && page->IsOver()) || SpeedStakeEventConfig::IsCanDelete(stake->ID)) {
        ShowPlaceholderData();
        return;
    }
    if (!mTierConfig) {
        Console::Warning("Stake {} is of a tier that the event does not have", stake->ID);
    }
    // Everything below reads both the tier and the record. The button handlers test the same two
    // pointers, so a card that lacks either one ignores its buttons.
    if (!mTierConfig || !mStakeRecord) {
        ShowPlaceholderData();
        return;
    }

    const auto tier = static_cast<size_t>(stake->Tier);
    ShowTierLook(tier);
    switch (stake->Result) {
        case StakeResult::ONGOING:
            ShowOngoing(*stake, *mStakeRecord);
            break;
        case StakeResult::LEFTWIN:
        case StakeResult::RIGHTWIN:
            ShowResolved(*stake, *mStakeRecord);
            break;
        case StakeResult::FINISH:
            ShowFinish(*stake);
            break;
    }
    ShowCurrencyIcons();
    // A closed slot has no racers, follow mark or bet to fill in, and it must not reach the bet
    // report at the end.
    if (stake->Result == StakeResult::FINISH) {
        return;
    }

    SetSprite(FollowImage, FollowSprites, mStakeRecord->IsFollow ? 0 : 1);
    SetActiveIfNeeded(FollowHighlight, !mStakeRecord->IsFollow);
    // The badge marks any stake that the player backed and has not collected yet, including one
    // that is still running.
    SetActiveIfNeeded(Badge, mStakeRecord->Status != Side::None && !mStakeRecord->IsToClaim);
    UpdateData(*stake, *mStakeRecord);
    ShowBetOfSide(*stake, *mStakeRecord);
    // This comes last, once the card shows the new amount. The reply redraws the card and so
    // returns here, until the record and the server agree.
    SendBetMessageIfNeeded(*mStakeRecord);
}

void StakeItem::ShowOngoing(const StakeData& stake, const StakeRecord& record) {
    SetActiveIfNeeded(EndReward, false);
    // ShowResolved may have given a winning car another scale, and the card can be reused for a
    // running stake.
    SetIconScale(Left.Car, mLeftCarIconOriginalScale);
    SetIconScale(Right.Car, mRightCarIconOriginalScale);
    SetActiveIfNeeded(Countdown, true);
    Countdown->Assign(DateTime::FromBinary(stake.EndTime), this);
    // The time can run out before the server names a winner. Until then the stake is still ONGOING
    // and the mask shows that the result is pending.
    ShowMask(stake.HasEnded(), Say(Key::LEADERBOARDPROCESSING), /*loading=*/true);
    SetActiveIfNeeded(TopBG, true);
    SetActiveIfNeeded(ClaimGroup, false);
    // A new stake in a card that showed a decided one must not keep its marks.
    for (const StakeSideUI* side : {&Left, &Right}) {
        SetActiveIfNeeded(side->WinGroup, false);
        SetActiveIfNeeded(side->LoseGroup, false);
    }

    const auto tier = static_cast<size_t>(stake.Tier);
    // Backing one side greys the other: with a bet on the left, the right side turns grey and
    // loses its highlights. Without a bet both sides keep their tier look and are highlighted.
    ShowSideLook(Left, record.Status == Side::Right, tier, /*isLeft=*/true);
    ShowSideLook(Right, record.Status == Side::Left, tier, /*isLeft=*/false);
    SetHighlighted(Left, record.Status != Side::Right);
    SetHighlighted(Right, record.Status != Side::Left);
    SetActiveIfNeeded(ReplayButton, false);
    SetActiveIfNeeded(NextButton, false);
}

// Draws a decided stake from two facts in the record: whether the player backed a side, and
// whether the replay was watched. The payout panel needs both.
void StakeItem::ShowResolved(const StakeData& stake, const StakeRecord& record) {
    const bool hasSide = record.Status != Side::None;
    ShowMask(false, "", false);
    SetActiveIfNeeded(TopBG, false);
    SetActiveIfNeeded(Countdown, false);
    SetHighlighted(Left, false);
    SetHighlighted(Right, false);
    SetActiveIfNeeded(EndReward, record.IsWatchReplay && hasSide);
    SetActiveIfNeeded(ClaimGroup, true);
    const auto tier = static_cast<size_t>(stake.Tier);
    ShowSideLook(Left, /*grey=*/true, tier, /*isLeft=*/true);
    ShowSideLook(Right, /*grey=*/true, tier, /*isLeft=*/false);

    const bool leftWon = stake.Result == StakeResult::LEFTWIN;
    // These are references to the card's own members, so comparing addresses below tells whether
    // the backed side is the winner or the loser.
    StakeSideUI& winner = leftWon ? Left : Right;
    StakeSideUI& loser = leftWon ? Right : Left;
    SetActiveIfNeeded(winner.LoseGroup, false);
    SetActiveIfNeeded(loser.WinGroup, false);
    SetIconScale(Left.Car, mLeftCarIconOriginalScale);
    SetIconScale(Right.Car, mRightCarIconOriginalScale);
    if (hasSide) {
        const bool won = record.IsWin(stake.Result);
        const StakeSideUI& backed = record.Status == Side::Left ? Left : Right;
        // Only the backed side carries a mark, even in a card that showed another stake before.
        SetActiveIfNeeded(winner.WinGroup, won && &backed == &winner);
        SetActiveIfNeeded(loser.LoseGroup, !won && &backed == &loser);
        // The winning car changes its scale only once the replay was watched. The reset above
        // makes a repeated drawing start from the original scale.
        if (won && record.IsWatchReplay) {
            SetIconScale(backed.Car, &backed == &Left ? mLeftCarIconScale : mRightCarIconScale);
        }
        // ClaimSprites holds the look of a won bet first and that of a lost one second. Without a
        // bet both the sprite and the text colour stay as they were.
        SetSprite(ClaimImage, ClaimSprites, won ? 0 : 1);
        if (ClaimText) {
            ClaimText->SetColor(won ? kBlack : kWhite);
        }
    }

    // A player who follows without a bet has nothing to collect. Such a card offers the next
    // button instead, and its replay stays available after it was watched.
    const bool followsOnly = record.IsFollow && !hasSide;
    SetActiveIfNeeded(ReplayButton, !record.IsWatchReplay || followsOnly);
    SetActiveIfNeeded(NextButton, followsOnly);
    UpdateEndReward(stake, record);
}

void StakeItem::ShowFinish(const StakeData& stake) {
    ShowEmptyFrame();
    SetActiveIfNeeded(Countdown, true);
    Countdown->Assign(DateTime::FromBinary(stake.EndTime), this);
    const auto tier = static_cast<size_t>(stake.Tier);
    ShowSideLook(Left, /*grey=*/false, tier, /*isLeft=*/true);
    ShowSideLook(Right, /*grey=*/false, tier, /*isLeft=*/false);
    // With no bets to compare, the rates of an even split are shown, which matches the slider that
    // ShowEmptyFrame sets to the middle.
    const BetRatio& even = BetRatio::GetWinnerRewardAmount(0.5f);
    ShowBaseRewards(even.WinnerReward, even.WinnerReward_Two);
    ShowStepLabels(mTierConfig.get());
}

// This look reads neither the bound stake nor the tier, because Assign also uses it when either is
// null. All amounts are therefore zero and the countdown gets an empty date.
void StakeItem::ShowPlaceholderData() {
    ShowEmptyFrame();
    SetActiveIfNeeded(Countdown, true);
    Countdown->Assign(DateTime(), {});
    ShowSideLook(Left, /*grey=*/true, 0, /*isLeft=*/true);
    ShowSideLook(Right, /*grey=*/true, 0, /*isLeft=*/false);
    ShowBaseRewards(0, 0);
    ShowStepLabels(nullptr);
}

// Shared base of the closed and placeholder looks. It clears whatever an earlier stake may have
// left on the card, and its callers then add the countdown, side looks, rates and step labels. The
// mask says that the event is over, or else shows the loading sign.
void StakeItem::ShowEmptyFrame() {
    const Ref<PopupSpeedStake> page = Singleton<PopupSpeedStake>::Instance();
    const bool isOver = page && page->IsOver();
    SetActiveIfNeeded(Badge, false);
    ShowMask(true, Say(isOver ? Key::SPEEDSTAKEOVER : Key::LEADERBOARDPROCESSING), /*loading=*/!isOver);
    SetActiveIfNeeded(EndReward, false);
    if (RatioSlider) {
        // UpdateData stretches the slider's range to the number of chips, so the range goes back
        // to 0 to 1 before 0.5 can mean the middle.
        RatioSlider->SetMin(0);
        RatioSlider->SetMax(1);
        RatioSlider->SetValue(0.5f);
    }
    SetActiveIfNeeded(TopBG, true);
    SetActiveIfNeeded(ClaimGroup, false);
    for (StakeSideUI* side : {&Left, &Right}) {
        SetActiveIfNeeded(side->Car, false);
        SetActiveIfNeeded(side->Reward, false);
        SetText(side->Multiplier, Times(0));
        SetButtonTexts(*side, Say(Key::STAKEBET));
        SetText(side->ChipCounter, Times(0));
        SetActiveIfNeeded(side->YourBet, false);
        SetActiveIfNeeded(side->WinGroup, false);
        SetActiveIfNeeded(side->LoseGroup, false);
        SetActiveIfNeeded(side->PlateParent, false);
        SetActiveIfNeeded(side->PlatePlaceholder, true);
        SetHighlighted(*side, false);
    }
    if (TrackImage) {
        TrackImage->SetSprite({});
        TrackImage->SetColor(TrackColor);
    }
    SetActiveIfNeeded(FollowHighlight, false);
    if (Mask) {
        Mask->SetSiblingIndex(std::numeric_limits<int>::max());
    }
    SetActiveIfNeeded(ReplayButton, false);
    SetActiveIfNeeded(NextButton, false);
    SetSprite(FollowImage, FollowSprites, 1);
}

// Text and loading sign are touched only when the mask is shown, so a caller that hides it can
// pass an empty text.
void StakeItem::ShowMask(bool shown, std::string_view text, bool loading) {
    SetActiveIfNeeded(Mask, shown);
    if (shown) {
        SetText(MaskText, text);
        SetActiveIfNeeded(MaskLoading, loading);
    }
}

void StakeItem::ShowTierLook(size_t tier) {
    SetSprite(RatioFill, LeftTierSprites, tier);
    SetSprite(RatioBack, RightTierSprites, tier);
    if (const Color* color = At(LeftColors, tier); RatioFill && color) {
        RatioFill->SetColor(*color);
    }
    if (const Color* color = At(RightColors, tier); RatioBack && color) {
        RatioBack->SetColor(*color);
    }
}

void StakeItem::ShowSideLook(StakeSideUI& side, bool grey, size_t tier, bool isLeft) {
    // The special lists have a single grey look at index 0, while the left and right lists have
    // one entry per tier.
    const size_t index = grey ? 0 : tier;
    const auto& buttons = grey     ? ActionBulttonSpritesSpecial
                          : isLeft ? ActionBulttonSpritesLeft
                                   : ActionBulttonSpritesRight;
    const auto& backs = grey ? ButtonBGSpecialSprites : isLeft ? ButtonBGLeftSprites : ButtonBGRightSprites;
    SetSprite(side.SmallButton, buttons, index);
    SetSprite(side.LargeButton, buttons, index);
    SetSprite(side.ButtonBG, backs, index);
    SetColor(side.ChipCounter, grey ? &SpecialColor : At(isLeft ? LeftColors : RightColors, tier));
}

// Step 0 labels the small button and step 1 the large one. A null tier labels both X0, as the
// placeholder needs.
void StakeItem::ShowStepLabels(const StakeTierConfig* tier) {
    for (const StakeSideUI* side : {&Left, &Right}) {
        SetText(side->SmallChips, Times(tier ? StepOf(*tier, 0) : 0));
        SetText(side->LargeChips, Times(tier ? StepOf(*tier, 1) : 0));
    }
}

void StakeItem::ShowBaseRewards(int32_t left, int32_t right) {
    SetText(Left.BaseReward, Times(left));
    SetText(Right.BaseReward, Times(right));
}

void StakeItem::SetHighlighted(const StakeSideUI& side, bool highlighted) {
    for (const Ref<Node>& highlight : side.Highlights) {
        SetActiveIfNeeded(highlight, highlighted);
    }
}

void StakeItem::SetButtonTexts(const StakeSideUI& side, std::string_view text) {
    SetText(side.SmallText, text);
    SetText(side.LargeText, text);
}

void StakeItem::ShowCurrencyIcons() {
    // Every card shows the same two, so they are looked up once.
    if (!chipSprite && Game::uniRewards) {
        // While Game::uniRewards is not there yet, the lookup is skipped and tried again at the
        // next drawing.
        chipSprite = Game::uniRewards->Get(UniIDs::Event1);
        medalSprite = Game::uniRewards->Get(UniIDs::Event2);
    }
    for (const Ref<Image>& image : {MiddleChipImage, Left.ChipImage, Right.ChipImage}) {
        if (image) {
            image->SetSprite(chipSprite);
        }
    }
    for (const Ref<Image>& image : {Left.BaseRewardImage, Right.BaseRewardImage}) {
        if (image) {
            image->SetSprite(medalSprite);
        }
    }
}

// Fills in what the two sides have in common whether or not the player has bet: plates, track,
// chip counts, cars and step labels. It also turns the plates back on after ShowEmptyFrame hid
// them.
void StakeItem::UpdateData(const StakeData& stake, const StakeRecord& record) {
    SpawnPlate(Left, stake.LeftPlate, stake.LeftUserID, stake.LeftName, mLeftPlate, mLastLeftName);
    SpawnPlate(Right, stake.RightPlate, stake.RightUserID, stake.RightName, mRightPlate, mLastRightName);
    const std::optional<MetaGame::Zone> zone = ZoneOf(stake);
    const Ref<Sprite> track = zone && Game::zoneArt ? Game::zoneArt->Get(EnumName(*zone)) : Ref<Sprite>();
    if (TrackImage) {
        TrackImage->SetSprite(track);
        // White leaves the track picture in its own colours. Without a picture the bare image is
        // filled with TrackColor.
        TrackImage->SetColor(track ? kWhite : TrackColor);
    }

    if (RatioSlider) {
        // The sum is widened to 64 bits before adding, so two large counts cannot overflow it.
        // Bets of 30 and 70 give a range of 0 to 100 with the value 30; with no bets the range is
        // 0 to 1 and the value 0.5, which avoids an empty range.
        const int64_t total = int64_t{stake.LeftBets} + stake.RightBets;
        RatioSlider->SetMin(0);
        RatioSlider->SetMax(total == 0 ? 1.0f : static_cast<float>(total));
        RatioSlider->SetValue(total == 0 ? 0.5f : static_cast<float>(stake.LeftBets));
    }
    SetText(Left.ChipCounter, Times(stake.LeftBets));
    SetText(Right.ChipCounter, Times(stake.RightBets));
    for (auto [side, cars] : {std::pair{&Left, &stake.LeftCar}, std::pair{&Right, &stake.RightCar}}) {
        SetActiveIfNeeded(side->PlateParent, true);
        SetActiveIfNeeded(side->PlatePlaceholder, false);
        // A racer whose car did not come shows an empty frame rather than the last card's car.
        const bool hasCar = !cars->empty() && cars->front();
        SetActiveIfNeeded(side->Car, hasCar);
        if (hasCar && side->Car) {
            side->Car->Assign(cars->front());
        }
    }
    ShowStepLabels(mTierConfig.get());
    SetActiveIfNeeded(Left.YourBet, record.Status == Side::Left);
    SetActiveIfNeeded(Right.YourBet, record.Status == Side::Right);
}

// Shows the rates and the player's own bet. Before a bet both sides show the rates for the present
// split of chips, so these can change as the counts do.
void StakeItem::ShowBetOfSide(const StakeData& stake, const StakeRecord& record) {
    if (record.Status == Side::None) {
        const BetRatio& row =
            BetRatio::GetWinnerRewardAmount(SpeedStakeEventConfig::CalculateRatio(stake.LeftBets, stake.RightBets));
        ShowBaseRewards(row.WinnerReward, row.WinnerReward_Two);
        for (const StakeSideUI* side : {&Left, &Right}) {
            ShowAmount(side->Reward, std::nullopt);
            SetText(side->Multiplier, Times(0));
            SetButtonTexts(*side, Say(Key::STAKEBET));
        }
        return;
    }

    const bool isLeft = record.Status == Side::Left;
    const StakeSideUI& backed = isLeft ? Left : Right;
    const StakeSideUI& other = isLeft ? Right : Left;
    // After a bet the rate comes from the row stored in the record, not from the present split, so
    // chips that others add do not move it.
    const int32_t perChip = BetRatio::GetWinnerRewardAmount(record.RatioIndex, /*won=*/true, isLeft);
    // This is false while the race is undecided, so a running bet shows what a win would bring: 25
    // chips at a rate of 4 show 100 medals. Once the backed side has lost, the amount is hidden.
    const bool backedLost = stake.Result == (isLeft ? StakeResult::RIGHTWIN : StakeResult::LEFTWIN);
    SetText(backed.Multiplier, Times(record.BetAmount));
    SetText(other.Multiplier, Times(0));
    ShowAmount(backed.Reward, backedLost ? std::nullopt : std::optional(Medals(perChip, record.BetAmount)));
    ShowAmount(other.Reward, std::nullopt);
    ShowBaseRewards(isLeft ? perChip : 0, isLeft ? 0 : perChip);
    SetButtonTexts(backed, Say(Key::STAKERAISE));
    SetButtonTexts(other, Say(Key::STAKEBET));
}

void StakeItem::UpdateEndReward(const StakeData& stake, const StakeRecord& record) {
    // A copy of the bet with a single chip goes through StakePayout as well, so the base and the
    // total follow the same rule. A rate of 3 and 20 chips show 3, X20 and 60.
    const StakeRecord perChip{.BetAmount = 1, .Status = record.Status, .RatioIndex = record.RatioIndex};
    ShowAmount(EndRewardBase, StakePayout(perChip, stake));
    ShowAmount(EndRewardTotal, StakePayout(record, stake));
    SetText(EndRewardBaseText, Say(Key::BASEPRIZE));
    SetText(EndRewardMultiplier, Format("X{0}", record.BetAmount));
    if (record.Status == Side::None || !EndReward) {
        return;
    }
    const bool isLeft = record.Status == Side::Left;
    // Only the horizontal place changes, and the height stays as laid out. A bet on the left puts
    // the panel at +130 and a bet on the right at -130.
    EndReward->SetAnchoredPosition({isLeft ? kEndRewardX : -kEndRewardX, EndReward->AnchoredPosition().y});
    const auto tier = static_cast<size_t>(stake.Tier);
    SetSprite(EndRewardImage, isLeft ? LeftTierSprites : RightTierSprites, tier);
    if (const Color* color = At(isLeft ? LeftColors : RightColors, tier); EndRewardImage && color) {
        EndRewardImage->SetColor(*color);
    }
}

void StakeItem::SpawnPlate(const StakeSideUI& side, const std::string& plate, const std::string& userID,
                           const std::string& name, Ref<NamePlate>& spawned, std::string& lastName) {
    // The card is redrawn after every bet and reply, and this keeps the plate in place as long as
    // the racer's name is the same.
    if (spawned && name == lastName) {
        return;
    }
    lastName = name;
    NamePlate::SpawnInto(this, *this, side.PlateParent, {.plateName = plate, .userID = userID, .text = name});
}

// Both plates arrive through this one method, and the parent node handed to SpawnInto tells the
// sides apart. Any other node is ignored here, and GetPlate answers it with no plate.
void StakeItem::SetPlate(Ref<NamePlate> plate, Ref<Node> target) {
    if (target == Left.PlateParent) {
        mLeftPlate = plate;
    } else if (target == Right.PlateParent) {
        mRightPlate = plate;
    }
}

Ref<NamePlate> StakeItem::GetPlate(Ref<Node> target) const {
    if (target == Left.PlateParent) {
        return mLeftPlate;
    }
    return target == Right.PlateParent ? mRightPlate : Ref<NamePlate>();
}

// Tells why a bet cannot be placed, with the first reason that applies. No value means that it may
// go on, an empty text asks for the chip's own toast, and any other text is shown as it is. The
// stake, tier and record must exist, which Bet checks first.
std::optional<std::string> StakeItem::RefusalOf(int32_t step, EStakeBettingStatus side) const {
    const StakeData& stake = *AssignedTo();
    const StakeRecord& record = *mStakeRecord;
    if (stake.HasEnded()) {
        return Say(Key::SPEEDSTAKEBETTIP3);
    }
    if (stake.Result != StakeResult::ONGOING) {
        return Say(Key::SPEEDSTAKEBETTIP2);
    }
    // The side is fixed by the first bet: a player who backed the left can raise there but cannot
    // also back the right.
    if (record.Status != Side::None && record.Status != side) {
        return Say(Key::SPEEDSTAKEBETTIP1);
    }
    if (!SpeedStakeEventConfig::IsEnoughBet(StepOf(*mTierConfig, step))) {
        return "";  // the currency's own refusal
    }
    // The limit is measured against the chips already placed: with MaxBets at 100, a record that
    // holds 100 is refused. A first bet skips this test.
    if (record.Status != Side::None && record.BetAmount >= mTierConfig->MaxBets) {
        return Say(BettingEvent().Tiers.size() == 1 ? Key::STAKEBETLIMIT1 : Key::STAKEBETLIMIT);
    }
    return std::nullopt;
}

void StakeItem::Bet(int32_t step, EStakeBettingStatus side) {
    const std::shared_ptr<StakeData> stake = AssignedTo();
    if (!stake || !mTierConfig || !mStakeRecord) {
        Console::Warning("A bet on a card without its stake, tier or record");
        return;
    }
    const UniAmount chip = UniAmount::Currency(UniIDs::Event1, 1);
    if (const std::optional<std::string> refusal = RefusalOf(step, side)) {
        refusal->empty() ? chip.NotEnoughToast() : ToastSystem::Show(*refusal);
        return;
    }
    // AddBet can still refuse after the checks above. Nothing is redrawn or reported then.
    if (!SpeedStakeEventConfig::AddBet(*stake, side, step)) {
        chip.NotEnoughToast();
        return;
    }
    Console::Info("Bet on {} now {}", stake->ID, mStakeRecord->BetAmount);
    // The redraw does two jobs: it shows the new amount, and through Assign it starts the report
    // to the server.
    ReAssign();
}

// Sends the whole amount of the bet, not the difference, and only one report at a time. If 10
// chips are on their way and the player raises to 30, the reply books 10, the redraw finds 30
// against 10 and a second report sends 30.
void StakeItem::SendBetMessageIfNeeded(StakeRecord& record) {
    if (record.BetAmount == record.BetAmountServer || bettingMessage || !Game::gamePlayer) {
        return;
    }
    const int32_t amount = record.BetAmount;
    mCurrentIDs.clear();
    // The request also names the player's other stakes, leaving out empty slots, since its reply
    // is handled like that of a poll.
    for (const auto& each : Game::gamePlayer->EventStakes) {
        if (!each->ID.empty()) {
            mCurrentIDs.push_back(each->ID);
        }
    }
    const Ref<StakeItem> self(*this);
    bettingMessage = GameMessage::Create(
        GameMessage::Type::GetSpeedStakes,
        [self, amount](ByteView reply) {
            // The amount was captured when the report was sent, so chips added while waiting are
            // not booked as known to the server. The card may be gone by now, so it is tested
            // before use.
            const bool taken = self && self->TakeBetReply(amount);
            if (taken && !reply.empty()) {
                PopupSpeedStake::SpeedStakeMessageHandler(reply);
            }
            if (self) {
                // Redrawn even when the reply was not taken, since this is also what sends any
                // chips that were added while the report was under way.
                self->ReAssign();
            }
            return true;
        },
        /*reliable=*/true, /*onlyHTTP=*/Game::ForceChallengeHTTP);
    const std::shared_ptr<StakeData> stake = AssignedTo();
    bettingMessage->BetSpeedStake(mCurrentIDs, stake ? stake->ID : "", Game::gamePlayer->CloudKitID,
                                  static_cast<int8_t>(record.Status), amount);
    Singleton<MVNetwork>::DoIfNotNull([&](MVNetwork& network) { network.SendMessage(bettingMessage); });
}

bool StakeItem::TakeBetReply(int32_t amountSent) {
    // Every reply ends the report, so that later bets are reported too, even when the record has gone meanwhile.
    bettingMessage = nullptr;
    const std::shared_ptr<StakeData> stake = AssignedTo();
    const auto record = stake && !stake->ID.empty() ? StakeRecord::Get(stake->ID) : nullptr;
    // With no record left there is nothing to book, and returning false also keeps the caller from
    // handing the reply to the page.
    if (!record || SpeedStakeEventConfig::IsCanDelete(stake->ID)) {
        return false;
    }
    record->BetAmountServer = amountSent;
    Console::Info("The server has {} chips of the player on {}", amountSent, stake->ID);
    return true;
}

void StakeItem::OnFollowButton() {
    if (!AssignedTo() || !mTierConfig || !mStakeRecord) {
        return;
    }
    // Past the end time the follow mark can no longer be changed, in either direction.
    if (AssignedTo()->HasEnded()) {
        ToastSystem::Show(Say(Key::SPEEDSTAKEBETTIP3));
        return;
    }
    mStakeRecord->Follow(!mStakeRecord->IsFollow);
    ReAssign();
}

void StakeItem::OnNextButton() {
    if (!AssignedTo() || !mTierConfig || !mStakeRecord) {
        return;
    }
    mStakeRecord->Follow(false);
    // Marking the stake as finished makes the redraw take the closed look, so the card stops
    // showing the decided race.
    AssignedTo()->Result = StakeResult::FINISH;
    ReAssign();
}

void StakeItem::OnWatchReplay() {
    const std::shared_ptr<StakeData> stake = AssignedTo();
    if (!stake || !mTierConfig || !mStakeRecord || stake->Result == StakeResult::ONGOING) {
        return;
    }
    // The mark is set before any loading starts, because both the payout panel and OnCompensation
    // depend on it.
    mStakeRecord->WatchReplay();
    NotifyChange(Game::gamePlayer);
    // A race that the game does not know cannot be shown, but the payout must not wait on it for ever.
    const std::optional<MetaGame::Zone> zone = ZoneOf(*stake);
    if (!zone || stake->RaceRecording.empty()) {
        Console::Warning("Stake {} names no race that can be shown", stake->ID);
        ReAssign();
        return;
    }
    LoadingUI::Mode = GameMode::RACEREPLAY;
    // The mode and the stake are handed over through LoadingUI, so both have to be set before
    // LoadLevel is called.
    LoadingUI::Context = stake;
    LoadingUI::LoadLevel(LoadingUI::SceneOf(*zone), *zone);
    // The mask covers the card from here on, moved behind its siblings in order so that it lies
    // over them.
    SetActiveIfNeeded(Mask, true);
    if (Mask) {
        Mask->SetSiblingIndex(std::numeric_limits<int>::max());
    }
}

void StakeItem::OnCompensation() {
    const std::shared_ptr<StakeData> stake = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // Medals are paid only for a decided stake whose replay was watched. A stake already marked as
    // finished is closed and pays nothing more.
    if (!stake || !player || !mTierConfig || !mStakeRecord || !mStakeRecord->IsWatchReplay ||
        stake->Result == StakeResult::ONGOING || stake->Result == StakeResult::FINISH) {
        return;
    }
    // The claim joins the tier's name, a plus sign and the stake's ID, so each stake has a claim
    // of its own.
    const std::string claim = std::string(EnumName(stake->Tier)) + "+" + stake->ID;
    if (!player->CanClaimID(ClaimedTypes::SpeedStake, claim)) {
        // Paid on another phone of the account.
        mStakeRecord->IsToClaim = true;
        stake->Result = StakeResult::FINISH;
        RedrawPage();
        return;
    }
    // The stake was already collected according to the record, so a repeated press does nothing.
    if (mStakeRecord->IsToClaim) {
        return;
    }
    // The claim is registered before the medals are handed out, so another press finds it used and
    // cannot pay the same stake twice.
    player->RegisterClaimedID(ClaimedTypes::SpeedStake, claim);
    UniAmount::ExpandAndCollect({UniAmount::Currency(UniIDs::Event2, StakePayout(*mStakeRecord, *stake))});
    mStakeRecord->Claim();
    RedrawPage();
}

// Redraws the whole page rather than this card alone. Without a page it does nothing.
void StakeItem::RedrawPage() const {
    Singleton<PopupSpeedStake>::DoIfNotNull([](PopupSpeedStake& page) { page.ReAssign(); });
}

}  // namespace vt
