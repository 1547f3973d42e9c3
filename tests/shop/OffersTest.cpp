/*
 * Checks the shop's timed offers and claimable rewards through the settings objects and the
 * profile records. A test arranges the player's profile, moves the clock with AdvanceClock or
 * AdvanceDays, calls an update such as UpdateAll, UpdateIdle or UpdateOffers, and then reads the
 * outcome back from the profile. The update has to come after the clock has moved, because it is
 * what brings the stored records up to date. The settings are shared objects reached through
 * Game::settings(), so assigning to them changes what the game code reads as well.
 */
#include "events/MetaEvent.h"
#include "framework/settings/GameSettings.h"
#include "game/profile/Card.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Assets.h"
#include "progress/DailyRewardData.h"
#include "progress/DailyRewards.h"
#include "shop/DailyDealsConfig.h"
#include "shop/DealBuyRecord.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/GrowthFundSettings.h"
#include "shop/IdleConfig.h"
#include "shop/IdleState.h"
#include "shop/PiggyBankData.h"
#include "shop/PiggyBankSettings.h"
#include "shop/SnippetOfferState.h"
#include "shop/SnippetShopConfig.h"
#include "shop/purchases/IAPImplementation.h"
#include "tests/support/GameTest.h"
#include "tests/support/ProfileProbe.h"

namespace vt {
namespace {

class Offers : public GameTest {
protected:
    Offers() { player->Trophies = 280; }  // The fifth league, which pays 70 idle coins an hour.

    // The expected values rest on a clock that starts at noon: half a day leads to midnight
    // exactly, and a daily refill falls at 12:00.
    static void AdvanceDays(double days) { AdvanceClock(TimeSpan::FromDays(days)); }

    // Reads the front bank afresh at each call. The list must not be empty, so a test calls
    // UpdateAll before its first use.
    const PiggyBankData& Bank() const { return *player->PiggyBanks.front(); }

    // A hundred races are more than enough to fill the bank, so GemsCurrent ends at the tier's
    // limit (180 in the first tier) and not at a sum that depends on the gems per race.
    void FillBank() const {
        for (int race = 0; race < 100; ++race) {
            piggy.AddGems(*player);
        }
    }

    // Not const, because a test replaces EventTiers and both Buy and UpdateAll are called through
    // it.
    PiggyBankSettings& piggy = *Game::settings().PiggyBankSettings;
    const IdleConfig& idle = *Game::settings().IdleConfig;
};

}  // namespace

TEST_F(Offers, APiggyBankIsFollowedAtOnceWhenBoughtAndAfterAWaitWhenMissed) {
    piggy.UpdateAll(*player);
    FillBank();
    EXPECT_EQ(Bank().GemsCurrent(), 180);

    const int64_t gems = player->HardCurrency;
    piggy.Buy(*player);
    EXPECT_EQ(player->HardCurrency, gems + 180);
    EXPECT_EQ(Bank().Tier, 1);

    // The second bank is filled but not paid for. After 2.1 days the update closes it by setting
    // Bought, although no purchase was made, and the next bank is looked for only after a further
    // 1.1 days.
    FillBank();
    AdvanceDays(2.1);
    piggy.UpdateAll(*player);
    EXPECT_TRUE(Bank().Bought);
    AdvanceDays(1.1);
    piggy.UpdateAll(*player);
    EXPECT_EQ(Bank().GemsCurrent(), 450);
}

TEST_F(Offers, TheRegularPiggyBankReturnsAfterAnEvent) {
    piggy.EventTiers = {{"Festival", piggy.Tiers}};
    Game::MEvent = std::make_shared<MetaEvent>("Festival", "2027/1/1 0:0:0", "2027/1/14 0:0:0");
    piggy.UpdateAll(*player);
    EXPECT_TRUE(Bank().IsEvent());

    // Two days from the start lie past the event's end, so this purchase closes the event bank
    // when there is no event left to follow it. The regular bank takes its place at once and is
    // open for sale.
    AdvanceDays(2);
    piggy.Buy(*player);
    EXPECT_FALSE(Bank().IsEvent());
    EXPECT_FALSE(Bank().Bought);
}

TEST_F(Offers, EachIdleTickIsPaidOnceAndTimeBeyondTheLimitIsLost) {
    ASSERT_TRUE(idle.UpdateIdle(*player));
    IdleState& state = *player->Idle.front();
    // Returns what one collection adds to the soft currency, so the checks do not depend on the
    // starting balance.
    const auto collect = [&] {
        const int64_t before = player->SoftCurrency;
        state.CollectRewards();
        return player->SoftCurrency - before;
    };

    // A tick is ten minutes: 70 coins an hour make 11.67 a tick, which is paid as 12. Collecting
    // keeps the started part of the next tick, so with two minutes left over the next payment is
    // due after 480 seconds, not 600.
    EXPECT_EQ(collect(), 12);
    AdvanceClock(479);  // Two minutes were left over.
    EXPECT_EQ(collect(), 0);
    AdvanceClock(1);
    EXPECT_EQ(collect(), 12);
    EXPECT_EQ(collect(), 0);

    AdvanceDays(3);
    // Three days would be worth 5040 coins, but a day's worth, 70 * 24 = 1680, is the limit. The
    // tolerance of one coin allows for rounding, and the second collection shows that the excess
    // is not kept for later.
    EXPECT_NEAR(collect(), 70 * 24, 1);
    EXPECT_EQ(collect(), 0);
}

TEST_F(Offers, QuickRewardsRefillDailyAtTheSameTimeAndWithAPass) {
    idle.UpdateIdle(*player);
    IdleState& state = *player->Idle.front();
    state.QRCount = 0;

    AdvanceDays(0.9);
    EXPECT_FALSE(idle.UpdateIdle(*player));
    AdvanceDays(0.2);
    EXPECT_TRUE(idle.UpdateIdle(*player));
    EXPECT_EQ(state.QRCount, 3);
    // The update runs 1.1 days after the start, at 14:24, yet the stored time is 12:00. Refills
    // advance by whole days from the previous one, so a late visit does not shift the next.
    EXPECT_EQ(DateTime::FromBinary(state.QRTime), DateTime::FromParts({2027, 1, 14, 12}));

    DealCardData::Get(player.get(), "EssentialCard")->Buy();
    // Buying the pass raises the count from 3 to 5 by itself, without another UpdateIdle.
    EXPECT_EQ(state.QRCount, 5);
}

TEST_F(Offers, APassPaysOnceACalendarDayAndAConditionedOneOnceInAll) {
    const auto crew = DealCardData::Get(player.get(), "EssentialCard");
    const auto plate = DealCardData::Get(player.get(), "PlateCard");
    EXPECT_FALSE(crew->CanClaim());

    crew->Buy();
    crew->Claim();
    AdvanceDays(0.5);
    EXPECT_FALSE(crew->CanClaim()) << "at midnight exactly";
    AdvanceClock(1);
    EXPECT_TRUE(crew->CanClaim());
    // One claim has been made, and the CanClaim calls before this have not used up another.
    EXPECT_EQ(crew->Count, 29);

    // The plate pass is not bought itself; owning the other pass is the condition that makes it
    // claimable.
    EXPECT_FALSE(plate->CanClaim());
    DealCardData::Get(player.get(), "ExclusiveCard")->Buy();
    ASSERT_TRUE(plate->CanClaim());
    EXPECT_EQ(plate->GetAndClaim().at(0).type, UniAmount::Type::PLATE);
    AdvanceDays(2);
    EXPECT_FALSE(plate->CanClaim());
}

TEST_F(Offers, DealsComeBackEachWithItsOwnPeriod) {
    const DailyDealsConfig& deals = *Game::settings().DailyDealsConfig;
    // Copies the handles, so the same three deals are followed through the updates. count_if calls
    // IsBought through each handle.
    const std::array taken{deals.Daily.front(), deals.Weekly.front(), deals.Monthly.front()};
    for (const auto& deal : taken) {
        deal->Reward();
    }
    const auto soldOut = [&] { return std::ranges::count_if(taken, &DailyDealTiers::IsBought); };

    player->BoughtDailyDeals.push_back(std::make_shared<DealBuyRecord>(DealBuyRecord{.Id = "gone"}));
    // The first update reports a change because of the extra record, the second reports none, and
    // the three purchases are still counted as sold out.
    EXPECT_TRUE(deals.UpdateOffers(*player));
    EXPECT_FALSE(deals.UpdateOffers(*player));
    EXPECT_EQ(soldOut(), 3);

    // From a Wednesday to Saturday, Sunday, and the first of February.
    for (const auto [days, expected] : {std::pair{3, 2}, {1, 1}, {15, 0}}) {
        AdvanceDays(days);
        EXPECT_TRUE(deals.UpdateOffers(*player));
        EXPECT_EQ(soldOut(), expected);
    }
}

TEST_F(Offers, TheGrowthFundBadgesOnlyTracksThatAreOwned) {
    EXPECT_TRUE(GrowthFundSettings::HasBadge(*player));
    // Bits 1 to 4 mark steps of the L0 track as claimed, which is enough to put the badge out at
    // 280 trophies. Steps waiting on the L2 track count only once its purchase flag is set.
    player->GFClaimed_L0 = 0b11110;
    EXPECT_FALSE(GrowthFundSettings::HasBadge(*player));
    player->GFIAP_L2 = true;
    EXPECT_TRUE(GrowthFundSettings::HasBadge(*player));
}

TEST_F(Offers, TheBlueprintShopKeepsItsDrawAndFollowsNewCars) {
    const SnippetShopConfig& shop = *Game::settings().SnippetShopConfig;
    shop.UpdateState(*player);
    const auto drawn = player->SnippetShop;
    ASSERT_EQ(drawn.size(), shop.Offers.size());

    player->AddCard(std::make_shared<Card>(MetaGame::ECard::APEX));
    shop.UpdateState(*player);
    // The second update must not add the new car's offer again, so the list grows by exactly one.
    shop.UpdateState(*player);
    ASSERT_EQ(player->SnippetShop.size(), drawn.size() + 1);
    EXPECT_EQ(player->SnippetShop.front(), drawn.front());
    EXPECT_EQ(player->SnippetShop.back()->Reward.id, "APEX");
}

TEST_F(Offers, TheLoginCalendarsUnlockOneDayAVisitAndStartAgain) {
    DailyRewards& calendar = *DailyRewards::Get(*player);
    AdvanceClock(300);
    EXPECT_TRUE(calendar.Update(*player));
    EXPECT_TRUE(calendar.Update(*player));
    EXPECT_FALSE(calendar.Update(*player));

    AdvanceDays(9);
    calendar.Update(*player);
    // Nine days have passed but only one update was made, so the calendar moves on by a single
    // day: entry 2 is badged and entry 3 is not.
    EXPECT_TRUE(calendar.GetSixDays()[2]->IsBadged);
    EXPECT_FALSE(calendar.GetSixDays()[3]->IsBadged);
    EXPECT_TRUE(calendar.GetTenDays()[4]->IsBadged);

    // With these claim bits set, the next day's update starts again and ClaimedTenDays goes from
    // 0b11111 to 0. The restart itself leaves nothing to claim, so there is no badge yet.
    calendar.ClaimedDays = 0b1111111;
    calendar.ClaimedTenDays = 0b11111;
    AdvanceDays(1);
    calendar.Update(*player);
    EXPECT_EQ(calendar.ClaimedTenDays, 0U);
    EXPECT_FALSE(calendar.IsBadged());
    EXPECT_EQ(calendar.GetTenDays()[0]->Rewards.at(0).amount, 500) << "the only set repeats";
}

TEST_F(Offers, APassThatTheSettingsNoLongerKnowIsKeptButNeverActive) {
    // The count of 30 leaves the absent configuration as the reason for being inactive. The
    // queries below have to cope with GetConfig returning null.
    player->DealCards.push_back(std::make_shared<DealCardData>(DealCardData{.ID = "RetiredCard", .Count = 30}));
    const auto retired = DealCardData::Get(player.get(), "RetiredCard");

    EXPECT_FALSE(retired->GetConfig());
    EXPECT_FALSE(retired->IsActive());
    EXPECT_FALSE(retired->CanClaim());
    EXPECT_FALSE(DealCardData::HasAdSkip());
    EXPECT_EQ(DealCardData::SumOfPerk(*player, &DealCardConfig::ExtraIdleHour), 0);
    EXPECT_EQ(player->DealCards.size(), 1U);
}

TEST_F(Offers, ABlueprintShopWithNothingToOfferDoesNotKeepRedrawingItself) {
    const Ref<SnippetShopConfig> empty = Assets::Create<SnippetShopConfig>();
    const Ref<ProfileProbe> probe = Node::Create("")->Add<ProfileProbe>();
    probe->Assign(player);

    // Each look at an empty shop draws it again; telling its views would have them look once more, and so on.
    for (int look = 0; look < 3; ++look) {
        empty->UpdateState(*player);
    }
    EXPECT_TRUE(player->SnippetShop.empty());
    // The single draw comes from Assign; the three updates add none.
    EXPECT_EQ(probe->draws, 1);
    Destroy(empty);
}

TEST_F(Offers, APurchaseWithoutAStoreProductDoesNothing) {
    const Ref<DealCardConfig> monthly = Game::settings().DealCardConfigs.at(1);
    // A null product is what GetProduct gives while the store has not opened, so StartPurchase has
    // to accept it.
    Game::iap->StartPurchase(nullptr, monthly->IAP);
    RunFrames(3);

    // Nothing was started, so a delivery of the product is not booked at the price of this one.
    Game::iap->ProcessPurchase({.id = monthly->IAP.mainID()});
    EXPECT_FLOAT_EQ(player->SpendingRMB, 0);
}

}  // namespace vt
