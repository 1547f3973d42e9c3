#include "events/betting/StakeItem.h"

#include <algorithm>
#include <cctype>

#include "events/SpeedStakeEventConfig.h"
#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "events/betting/PopupSpeedStake.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/ClaimedTypes.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSwitches.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/network/MVNetwork.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(StakeItem, MPBehaviour, TierName, Countdown, Track, LeftName, RightName, LeftChips, RightChips, LeftReward,
         RightReward, LeftYourBet, RightYourBet, RatioBar, LeftSmallLabel, LeftLargeLabel, RightSmallLabel,
         RightLargeLabel, Bets, Mask, MaskText, Outcome, OutcomeText, EndReward, ReplayButton, ClaimButton, NextButton,
         FollowButton, FollowText, SideColor, GreyColor);
VT_METHODS(StakeItem, OnLeftButton, OnRightButton, OnLeft10Button, OnRight10Button, OnFollowButton, OnNextButton,
           OnWatchReplay, OnCompensation);

namespace {

using Key = Localization::EKey;
using Side = EStakeBettingStatus;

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
    if (!league || stake.Race < 0 || stake.Race >= std::ssize(league->Races)) {
        return std::nullopt;
    }
    return league->Races[stake.Race];
}

std::string ZoneTitle(MetaGame::Zone zone) {
    std::string key = "ZONE_" + std::string(EnumName(zone));
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return Game::localization->Get(key);
}

int32_t StepOf(const StakeTierConfig& tier, int32_t step) {
    return step >= 0 && step < std::ssize(tier.BetStep) ? tier.BetStep[step] : 0;
}

}  // namespace

int32_t StakePayout(const StakeRecord& record, const StakeData& stake) {
    // The row was picked by the left side's share whichever side was backed; its columns for the backed side pay.
    const int32_t perChip =
        BetRatio::GetWinnerRewardAmount(record.RatioIndex, record.IsWin(stake.Result), record.Status == Side::Left);
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{perChip} * record.BetAmount, 0, INT32_MAX));
}

EStakeBettingStatus StakeItem::Left() {
    return Side::Left;
}

EStakeBettingStatus StakeItem::Right() {
    return Side::Right;
}

void StakeItem::Assign(std::shared_ptr<StakeData> stake) {
    if (!stake) {
        Console::Error("A stake card has no stake");
        ShowPlaceholder(Say(Key::LEADERBOARDPROCESSING));
        return;
    }
    // The server's copy may come before its own count of a bet made here: the card never shows fewer chips.
    if (const auto shown = AssignedTo(); shown && shown != stake && shown->ID == stake->ID && !stake->ID.empty()) {
        stake->LeftBets = std::max(stake->LeftBets, shown->LeftBets);
        stake->RightBets = std::max(stake->RightBets, shown->RightBets);
    }
    if (stake->ID.empty()) {
        stake->Result = StakeResult::FINISH;
    }
    MPBehaviourOf::Assign(stake);

    const Ref<PopupSpeedStake> page = Singleton<PopupSpeedStake>::Instance();
    const bool isOver = page && page->IsOver();
    mTierConfig = StakeTierConfig::Get(stake->Tier);
    mStakeRecord = stake->ID.empty() ? nullptr : StakeRecord::Get(stake->ID);
    SetText(TierName, Say(Key::SPEEDSTAKE) + " " + std::to_string(static_cast<int32_t>(stake->Tier) + 1));
    if (isOver) {
        ShowPlaceholder(Say(Key::SPEEDSTAKEOVER));
        return;
    }
    if (!mTierConfig || !mStakeRecord || SpeedStakeEventConfig::IsCanDelete(stake->ID) ||
        stake->Result == StakeResult::FINISH) {
        ShowPlaceholder(Say(Key::LEADERBOARDPROCESSING));
        return;
    }

    ShowSides(*stake, *mStakeRecord);
    ShowOutcome(*stake, *mStakeRecord);
    SendBetMessageIfNeeded(*mStakeRecord);
}

void StakeItem::ShowPlaceholder(std::string_view text) {
    SetActiveIfNeeded(Mask, true);
    SetText(MaskText, text);
    SetActiveIfNeeded(Outcome, false);
    SetActiveIfNeeded(Bets, true);
    SetActiveIfNeeded(FollowButton, true);
    SetText(Countdown, "");
    for (const Ref<Text>& label : {LeftName, RightName, Track}) {
        SetText(label, "");
    }
    for (const Ref<Text>& label : {LeftChips, RightChips, LeftReward, RightReward, LeftYourBet, RightYourBet}) {
        SetText(label, Times(0));
    }
    if (RatioBar) {
        RatioBar->SetFillAmount(0.5f);
    }
}

void StakeItem::ShowSides(const StakeData& stake, const StakeRecord& record) {
    SetText(LeftName, stake.LeftName);
    SetText(RightName, stake.RightName);
    const std::optional<MetaGame::Zone> zone = ZoneOf(stake);
    SetText(Track, zone ? ZoneTitle(*zone) : "");
    SetText(LeftChips, Times(stake.LeftBets));
    SetText(RightChips, Times(stake.RightBets));
    if (RatioBar) {
        const int64_t total = int64_t{stake.LeftBets} + stake.RightBets;
        RatioBar->SetFillAmount(total > 0 ? static_cast<float>(stake.LeftBets) / static_cast<float>(total) : 0.5f);
    }

    const BetRatio& row =
        BetRatio::GetWinnerRewardAmount(SpeedStakeEventConfig::CalculateRatio(stake.LeftBets, stake.RightBets));
    const bool isLeft = record.Status == Side::Left;
    const bool isRight = record.Status == Side::Right;
    const int32_t backed = BetRatio::GetWinnerRewardAmount(record.RatioIndex, /*won=*/true, isLeft);
    SetText(LeftReward, Times(isLeft ? backed : isRight ? 0 : row.WinnerReward));
    SetText(RightReward, Times(isRight ? backed : isLeft ? 0 : row.WinnerReward_Two));
    SetText(LeftYourBet, Times(isLeft ? record.BetAmount : 0));
    SetText(RightYourBet, Times(isRight ? record.BetAmount : 0));

    const std::string small = Times(StepOf(*mTierConfig, 0));
    const std::string large = Times(StepOf(*mTierConfig, 1));
    SetText(LeftSmallLabel, small);
    SetText(LeftLargeLabel, large);
    SetText(RightSmallLabel, small);
    SetText(RightLargeLabel, large);
    for (const Ref<Text>& label : {LeftName, LeftChips}) {
        if (label) {
            label->SetColor(isRight ? GreyColor : SideColor);
        }
    }
    for (const Ref<Text>& label : {RightName, RightChips}) {
        if (label) {
            label->SetColor(isLeft ? GreyColor : SideColor);
        }
    }
}

void StakeItem::ShowOutcome(const StakeData& stake, const StakeRecord& record) {
    const bool isOngoing = stake.Result == StakeResult::ONGOING;
    const bool hasEnded = stake.HasEnded();
    SetText(Countdown, isOngoing ? LHelp::FormatTimeLeft(DateTime::FromBinary(stake.EndTime)) : "");
    SetActiveIfNeeded(Bets, isOngoing && !hasEnded);
    SetActiveIfNeeded(Mask, isOngoing && hasEnded);
    SetText(MaskText, Say(Key::LEADERBOARDPROCESSING));
    SetActiveIfNeeded(Outcome, !isOngoing);
    SetActiveIfNeeded(FollowButton, isOngoing && !hasEnded);
    SetText(FollowText, Say(Key::SPEEDSTAKEFOLLOWRACE) + (record.IsFollow ? " ✓" : ""));
    if (isOngoing) {
        return;
    }

    const bool hasSide = record.Status != Side::None;
    const bool followsOnly = record.IsFollow && !hasSide;
    SetText(OutcomeText, !hasSide ? "" : Say(record.IsWin(stake.Result) ? Key::SPEEDSTAKEWIN : Key::SPEEDSTAKELOSS));
    SetActiveIfNeeded(ReplayButton, !record.IsWatchReplay || followsOnly);
    SetActiveIfNeeded(NextButton, followsOnly);
    SetActiveIfNeeded(ClaimButton, hasSide && record.IsWatchReplay && !record.IsToClaim);
    const bool showsPrize = hasSide && record.IsWatchReplay;
    SetActiveIfNeeded(EndReward, showsPrize);
    if (showsPrize) {
        const StakeRecord perChip{.BetAmount = 1, .Status = record.Status, .RatioIndex = record.RatioIndex};
        SetText(EndReward, fmt::format("{} {} × {} = {}", Say(Key::BASEPRIZE), StakePayout(perChip, stake),
                                       record.BetAmount, StakePayout(record, stake)));
    }
}

std::optional<std::string> StakeItem::RefusalOf(int32_t step, EStakeBettingStatus side) const {
    const StakeData& stake = *AssignedTo();
    const StakeRecord& record = *mStakeRecord;
    if (stake.HasEnded()) {
        return Say(Key::SPEEDSTAKEBETTIP3);
    }
    if (stake.Result != StakeResult::ONGOING) {
        return Say(Key::SPEEDSTAKEBETTIP2);
    }
    if (record.Status != Side::None && record.Status != side) {
        return Say(Key::SPEEDSTAKEBETTIP1);
    }
    if (!SpeedStakeEventConfig::IsEnoughBet(StepOf(*mTierConfig, step))) {
        return "";  // the currency's own refusal
    }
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
    if (!SpeedStakeEventConfig::AddBet(*stake, side, step)) {
        chip.NotEnoughToast();
        return;
    }
    Console::Info("Bet on {} now {}", stake->ID, mStakeRecord->BetAmount);
    ReAssign();
}

void StakeItem::SendBetMessageIfNeeded(StakeRecord& record) {
    if (record.BetAmount == record.BetAmountServer || bettingMessage || !Game::gamePlayer) {
        return;
    }
    const int32_t amount = record.BetAmount;
    mCurrentIDs.clear();
    for (const auto& each : Game::gamePlayer->EventStakes) {
        if (!each->ID.empty()) {
            mCurrentIDs.push_back(each->ID);
        }
    }
    const Ref<StakeItem> self(*this);
    bettingMessage = GameMessage::Create(
        GameMessage::Type::GetSpeedStakes,
        [self, amount](ByteView reply) {
            const bool taken = self && self->TakeBetReply(amount);
            if (taken && !reply.empty()) {
                PopupSpeedStake::SpeedStakeMessageHandler(reply);
            }
            if (self) {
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
    AssignedTo()->Result = StakeResult::FINISH;
    ReAssign();
}

void StakeItem::OnWatchReplay() {
    const std::shared_ptr<StakeData> stake = AssignedTo();
    if (!stake || !mTierConfig || !mStakeRecord || stake->Result == StakeResult::ONGOING) {
        return;
    }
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
    LoadingUI::Context = stake;
    LoadingUI::LoadLevel(LoadingUI::SceneOf(*zone), *zone);
    SetActiveIfNeeded(Mask, true);
}

void StakeItem::OnCompensation() {
    const std::shared_ptr<StakeData> stake = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!stake || !player || !mTierConfig || !mStakeRecord || !mStakeRecord->IsWatchReplay ||
        stake->Result == StakeResult::ONGOING || stake->Result == StakeResult::FINISH) {
        return;
    }
    const std::string claim = std::string(EnumName(stake->Tier)) + "+" + stake->ID;
    if (!player->CanClaimID(ClaimedTypes::SpeedStake, claim)) {
        // Paid on another phone of the account.
        mStakeRecord->IsToClaim = true;
        stake->Result = StakeResult::FINISH;
        RedrawPage();
        return;
    }
    if (mStakeRecord->IsToClaim) {
        return;
    }
    player->RegisterClaimedID(ClaimedTypes::SpeedStake, claim);
    UniAmount::ExpandAndCollect({UniAmount::Currency(UniIDs::Event2, StakePayout(*mStakeRecord, *stake))});
    mStakeRecord->Claim();
    RedrawPage();
}

void StakeItem::RedrawPage() const {
    Singleton<PopupSpeedStake>::DoIfNotNull([](PopupSpeedStake& page) { page.ReAssign(); });
}

}  // namespace vt
