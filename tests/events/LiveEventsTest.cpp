/*
 * Timed events are driven here by moving the clock and editing the player, then calling their
 * updates. One fixture replaces the schedule with a single window and runs in western and eastern
 * zones; the other covers stakes, milestones, the racer pass and the spending activities in one
 * zone. Both change the shared player and settings. Several tests repeat a call at once, because a
 * second update or claim must report that nothing is left to do.
 */
#include <gmock/gmock.h>

#include "events/ActivityRewardsSettings.h"
#include "events/ActivityRewardsState.h"
#include "events/BEStageData.h"
#include "events/BigEventConfig.h"
#include "events/PopupActivityRewards.h"
#include "events/SpeedStakeEventConfig.h"
#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "events/TrophyHuntSettings.h"
#include "framework/settings/GameSettings.h"
#include "progress/ScheduleConfig.h"
#include "shop/DailyDealTiers.h"
#include "social/InboxMessage.h"
#include "tests/support/ZonedGameTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tier = SpeedStakeEventConfig::Tier;

class EventWindows : public ZonedGameTest {
protected:
    EventWindows() {
        player->CloudKitID = "me";
        player->Inbox.clear();
        // Members are initialised before this body runs, so window already exists. The schedule
        // shares the pointer, so an event that a test later puts on window is scheduled too.
        Game::settings().ScheduleConfig->Schedule = {window};
    }

    // Moves the device's clock and the last known server time together, so that code reading
    // either one sees the same moment.
    static void SetBothClocks(DateTime moment) {
        SetClock(moment);
        Game::LastServerTime = moment.ToLocal();
    }

    const std::shared_ptr<ScheduleItem> window = std::make_shared<ScheduleItem>("2027/5/1 0:0:0", "2027/5/8 0:0:0");
    const DateTime end = Universal({2027, 5, 8});
};

INSTANTIATE_TEST_SUITE_P(Zones, EventWindows, kWestAndEast);

class LiveEvents : public GameTest {
protected:
    LiveEvents() { player->CloudKitID = "me"; }

    // The end is counted from the clock at the time of the call, so advance the clock before
    // making a stake that should outlast the move.
    static std::shared_ptr<StakeData> Stake(const std::string& id, Tier tier, int minutesLeft) {
        return std::make_shared<StakeData>(
            StakeData{.ID = id, .Tier = tier, .EndTime = GamePlayer::Now().AddMinutes(minutesLeft).ToBinary()});
    }

    /// What the event's page does with a reply. Gives the ids that it then shows.
    static std::vector<std::string> Receive(std::vector<std::shared_ptr<StakeData>> stakes) {
        // Load merges the reply with what is still held and gives one entry per tier, with an
        // empty id where a tier has no stake.
        const auto set = StakeDataSet::Load(std::make_shared<StakeDataSet>(StakeDataSet{.Set = std::move(stakes)}));
        // The next call builds on this: Receive({}) still shows the earlier stakes although it is
        // given none.
        set->Save();
        // Records of stakes no longer shown are dropped before the shown ones get theirs. That is
        // how "watched" loses its record once "new2" takes its tier.
        StakeRecord::CleanUp(*set);
        StakeRecord::Add(*set);

        std::vector<std::string> ids;
        std::ranges::transform(set->Set, std::back_inserter(ids), &StakeData::ID);
        return ids;
    }

    SpeedStakeEventConfig& betting = *Game::settings().SpeedStakeEvent;
};

}  // namespace

TEST_P(EventWindows, TheBigEventStartsAfreshOnceAndKeepsProgress) {
    const Ref<BigEventConfig> event = window->BigEvent = Game::settings().BigEvent;
    player->Event2 = 9;
    EXPECT_FALSE(event->UpdateAll(player));

    // Three days before the end is inside the seven-day window whatever the zone's shift.
    SetBothClocks(end.AddDays(-3));
    EXPECT_TRUE(event->UpdateAll(player));
    EXPECT_EQ(player->Event2, 0);
    EXPECT_EQ(player->EventSmallOffers.size(), event->SmallOffers.size());

    player->EventStages.front()->Collected = 2;
    player->Event1 = 1;
    // Within the same window a second update must not reset anything. The badges below rest on the
    // progress set just before it.
    EXPECT_FALSE(event->UpdateAll(player));
    EXPECT_TRUE(event->StagePageBadged(*player));
    EXPECT_TRUE(event->PassPageBadged(*player));
    player->EventPassClaim0 = 1;
    EXPECT_FALSE(event->PassPageBadged(*player));

    player->Event3 = 7;
    // The big event's dates shift with the device's zone. One hour past the universal end is
    // therefore still inside the window in the east, where Event3 is cleared, and outside it in
    // the west, where the 7 stays.
    SetBothClocks(end.AddHours(1));
    event->UpdateAll(player);
    EXPECT_EQ(player->Event3, GetParam() > 0 ? 0 : 7) << "only in the east is the window still open";
}

TEST_P(EventWindows, BettingMailsLeftoversOnceDuringItsExtraMinutes) {
    const Ref<SpeedStakeEventConfig> event = window->SpeedStakeEvent = Game::settings().SpeedStakeEvent;
    SetBothClocks(end.AddMinutes(-1));
    EXPECT_TRUE(event->UpdateAll(player));
    player->Event3 = 3;
    EXPECT_FALSE(event->UpdateAll(player)) << "or the lobby would redraw without end";

    // The window has closed but the extra minutes are running: the first update sends the mail,
    // and the second must neither report a change nor send another.
    SetBothClocks(end.AddMinutes(1));
    EXPECT_TRUE(event->UpdateAll(player));
    EXPECT_FALSE(event->UpdateAll(player));
    ASSERT_EQ(player->Inbox.size(), 1U);
    // Three leftover tokens are paid at 20 each, which makes 60.
    EXPECT_EQ(player->Inbox.front()->Rewards.at(0).amount, 3 * 20);
    EXPECT_THAT(player->Inbox.front()->Message, HasSubstr("Event Tokens"));
}

TEST_F(LiveEvents, TheFirstBetFixesThePayoutAndBetsStopAtTheLimit) {
    const auto stake = Stake("s", Tier::Tier1, 5);
    stake->LeftBets = 70;
    stake->RightBets = 30;
    StakeRecord::Add(*stake);
    // Fetched before the bets and read after them, so it must be the very object that AddBet
    // changes.
    const auto record = StakeRecord::Get("s");

    // Nine does not cover the first step's bet, so it is refused.
    player->Event1 = 9;
    EXPECT_FALSE(betting.AddBet(*stake, EStakeBettingStatus::Right, 0));
    player->Event1 = 500;
    for (const int32_t step : {0, 1, 1}) {
        EXPECT_TRUE(betting.AddBet(*stake, EStakeBettingStatus::Right, step));
    }

    // The same 100 shows in three places: staked in the record, taken from the player (500 - 100 =
    // 400) and added to the right side (30 + 100 = 130).
    EXPECT_EQ(record->BetAmount, 100);
    EXPECT_EQ(player->Event1, 400);
    EXPECT_EQ(stake->RightBets, 130);
    // The payout uses the index stored in the record, not the current pools, which the bets have
    // moved from 70:30 to 70:130.
    EXPECT_EQ(BetRatio::GetWinnerRewardAmount(record->RatioIndex, record->IsWin(StakeResult::RIGHTWIN), false), 6);
}

TEST_F(LiveEvents, AStakeThatOwesAPayoutHoldsItsTierUntilThatIsTaken) {
    // The stakes come back in tier order, not in order of arrival.
    EXPECT_THAT(Receive({Stake("watched", Tier::Tier2, 5), Stake("backed", Tier::Tier1, 5)}),
                ElementsAre("backed", "watched", ""));
    // A bet is what makes a stake owe something; "watched" has none and so can be replaced.
    StakeRecord::Get("backed")->BetAmount = 10;

    // Six minutes take both stakes past their five-minute end.
    AdvanceClock(TimeSpan::FromMinutes(6));
    const std::vector next{Stake("new1", Tier::Tier1, 5), Stake("new2", Tier::Tier2, 5)};
    EXPECT_THAT(Receive(next), ElementsAre("backed", "new2", ""));
    EXPECT_THAT(Receive({}), ElementsAre("backed", "new2", ""));
    EXPECT_FALSE(StakeRecord::Get("watched"));

    EXPECT_TRUE(StakeRecord::Get("backed")->Claim());
    EXPECT_FALSE(StakeRecord::Get("backed")->Claim());
    // "new1" was turned away while its tier was held, so the reply has to come again before it can
    // be shown.
    EXPECT_THAT(Receive(next), ElementsAre("new1", "new2", ""));
}

TEST_F(LiveEvents, ALoopShowsItsFirstOpenStepAndTheLeadersGetAFrame) {
    player->Event2 = 7500;
    player->EventCollectedMilestones = {6000};
    const auto shown = betting.GetFoldedMilestones(EMilestoneType::SpeedStake, /*force=*/false);
    ASSERT_EQ(shown.size(), 1U);
    // 7500 tokens reach the step at 7000 and only 6000 is collected, so the loop folds to 7000 and
    // not to a later step.
    EXPECT_EQ(shown.front()->Requirement, 7000);
    EXPECT_EQ(betting.GetMilestoneStep(*shown.front()), 2);
    EXPECT_EQ(betting.GetPreMilestoneStep(*shown.front())->Requirement, 6000);

    // The first result is dropped on purpose: were the frame added to shared rewards on each call,
    // the second would hold one too many.
    betting.GetLeaderboardRewards();
    const auto ranks = betting.GetLeaderboardRewards();
    EXPECT_EQ(ranks[2]->Rewards.size(), 2U);
    EXPECT_EQ(ranks[3]->Rewards.size(), 1U);
    EXPECT_EQ(ranks[3]->PreRequirement, 3);
}

TEST_F(LiveEvents, ThePassUnlocksTenStepsOnceAWeekAndOffersItsPlateOnce) {
    const TrophyHuntSettings& pass = *Game::settings().TrophyHunt;
    const TrophyHuntWeek& ladder = *pass.Weeks.front();
    player->TrophyHuntWeek = 2702;
    player->TrophyHuntTokens = 12;
    // Steps lie five tokens apart and the first is free, so 12 tokens have reached Steps[2] at 10,
    // and the step in progress is Steps[3] at 15.
    EXPECT_EQ(ladder.GetStep(*player), ladder.Steps[3]);

    pass.Unlock10Steps(*player);
    pass.Unlock10Steps(*player);
    // Ten steps on from the one at 10 is the one at 60; the two tokens beyond 10 are not carried
    // over. The second call in the same week adds nothing.
    EXPECT_EQ(player->TrophyHuntTokens, 60);

    // The plate replaces the first step's sponsor reward only while the claim's week equals the
    // player's current week.
    player->SponsorPlateClaim = 2702;
    EXPECT_EQ(ladder.Steps[0]->GetSponsor(), pass.SponsorPlateReward);
    ++player->TrophyHuntWeek;
    EXPECT_EQ(ladder.Steps[0]->GetSponsor(), ladder.Steps[0]->Sponsor);

    pass.Unlock10Steps(*player);
    // A new week allows another unlock. From 60 ten steps would lead to 110, but the twentieth
    // step, at 19 * 5 = 95, is the limit.
    EXPECT_EQ(player->TrophyHuntTokens, 95) << "the last of twenty steps";
}

TEST_F(LiveEvents, ActivitiesRunInTurnAndCountOneCurrency) {
    const Ref<ActivityRewardsSettings> later = Assets::Create<ActivityRewardsSettings>();
    later->ID = "Later";
    later->IsLocalTime = true;
    Game::settings().ActivityRewardsConfig.push_back(later);
    RunFrames(3);  // The store opens.

    EXPECT_TRUE(ActivityRewardsState::UpdateAll(player));
    ActivityRewardsSettings::UpdateReferences(*player);
    // Two activities are configured, yet only one may run at a time.
    ASSERT_EQ(player->ARStates.size(), 1U);
    const ActivityRewardsState& state = *player->ARStates.front();
    EXPECT_FALSE(state.HasBadge());

    EXPECT_TRUE(ActivityRewardsState::AddPurchase("USD", 0.99f));
    // The sum is kept in a single currency, so 50 EUR after 0.99 USD is refused, not converted.
    EXPECT_FALSE(ActivityRewardsState::AddPurchase("EUR", 50));
    EXPECT_TRUE(state.HasBadge());

    AdvanceClock(TimeSpan::FromDays(29));
    EXPECT_TRUE(ActivityRewardsState::UpdateAll(player));
    EXPECT_FALSE(ActivityRewardsState::UpdateAll(player));
}

TEST_F(LiveEvents, ActivityMoneyIsWholeInItsListedCurrenciesAndElseWrittenAsTheCultureDoes) {
    struct Case {
        std::string currency;
        bool hasCulture;
        std::string expected;
    };
    // CNY drops the decimals even with a culture at hand (4.95 becomes 5). USD keeps them and
    // gains its sign only when a culture is known.
    for (const auto& [currency, hasCulture, expected] :
         {Case{"CNY", true, "5"}, Case{"USD", false, "4.95"}, Case{"USD", true, "$4.95"}}) {
        player->CurrencyISO = currency;
        PopupActivityRewards::currentIAPInfo = hasCulture ? MoneyLocale::Find("USD", "") : std::nullopt;
        EXPECT_EQ(PopupActivityRewards::FormatCurrency(4.95f), expected) << currency;
    }
    // This is static state that would otherwise carry over into later tests.
    PopupActivityRewards::currentIAPInfo.reset();
}

TEST_F(LiveEvents, AnActivityTierOffersItsAlternativeToAPlayerWhoOwnsItsReward) {
    const ActivityTier tier{.Rewards = {UniAmount::Make(UniAmount::Type::EMOJI, "wave", 1)},
                            .AlternativeRewards = {UniAmount::Currency("HardCurrency", 50)}};
    EXPECT_EQ(tier.GetRewards(*player).front().id, "wave");
    player->Emojis.push_back("wave");
    EXPECT_EQ(tier.GetRewards(*player).front().id, "HardCurrency");
}

}  // namespace vt
