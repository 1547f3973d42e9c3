/*
 * Moves the wall clock by hand and checks how energy regenerates, is spent and has its refill
 * counts reset. The fixture sets a small rule set, a maximum of 30 and one point an hour, and the
 * tests read the results from the player and the "Energy" recharge record.
 */
#include "framework/settings/GameSettings.h"
#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/EnergyConfig.h"
#include "shop/RechargeRecord.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class Energy : public GameTest {
protected:
    Energy() {
        rules.BaseMaxEnergy = 30;
        rules.MinutesPerEnergy = 60;
    }

    // Zeroing LEUpdate drops any period under way, so the update starts a new one from the current
    // time.
    void StartRegeneratingFrom(int64_t energy) {
        me.Energy = energy;
        record.LEUpdate = 0;
        ASSERT_TRUE(rules.UpdateEnergy(me));
    }

    int64_t After(double seconds) {
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        rules.UpdateEnergy(me);
        return me.Energy;
    }

    GamePlayer& me = *player;
    EnergyConfig& rules = *Game::settings().EnergyConfig;
    RechargeRecord& record = *RechargeRecord::Get("Energy");
};

TEST_F(Energy, RegeneratesByWholePeriodsUpToTheMaximum) {
    // 11000 seconds hold three whole hours, so 20 becomes 23; 900000 seconds would give 250 points
    // but stop at 30.
    for (const auto [secondsAway, expected] : {std::pair{3601, 20}, {3602, 21}, {11000, 23}, {900000, 30}}) {
        StartRegeneratingFrom(20);
        EXPECT_EQ(After(secondsAway), expected);
    }
    EXPECT_EQ(record.LEUpdate, 0);
}

TEST_F(Energy, CarriesTheUnfinishedPeriodOverAndIgnoresAClockSetBack) {
    StartRegeneratingFrom(20);
    EXPECT_EQ(After(5400), 21);
    me.AddActionCounter(1);

    EXPECT_EQ(After(-86400), 21);
    // The first 5400 seconds left 1800 over; 1700 more make 3500, short of an hour, and the next
    // 200 complete it.
    EXPECT_EQ(After(86400 + 1700), 21);
    EXPECT_EQ(After(200), 22);
}

TEST_F(Energy, ADayPassRaisesTheMaximumWhileItRuns) {
    const auto pass = Assets::Create<DealCardConfig>();
    pass->SetName("Month");
    pass->ExtraMaxEnergy = 5;
    pass->IAP.IOS = "month";
    Game::settings().DealCardConfigs = {pass};
    me.DealCards.clear();
    DealCardData::Get(&me, "Month")->Count = 3;

    StartRegeneratingFrom(30);
    EXPECT_EQ(After(900000), 35);

    DealCardData::Get(&me, "Month")->Count = 0;
    EXPECT_EQ(rules.MaxEnergy(), 30);
    // Points gained above the base maximum stay after the pass ends.
    EXPECT_EQ(After(900000), 35);
}

TEST_F(Energy, ARaceTakesOnePoint) {
    me.Energy = 1;
    // Passing true only asks whether a point is available; the single point is still there for the
    // next call.
    EXPECT_TRUE(rules.SpendEnergy(me, true));
    EXPECT_TRUE(rules.SpendEnergy(me, false));
    EXPECT_FALSE(rules.SpendEnergy(me, false));
    EXPECT_EQ(me.Energy, 0);
}

TEST_F(Energy, RefillsStartAgainAtLocalMidnight) {
    for (const int zoneHours : {-8, 0, 8}) {
        TimeZone::UseFixed(TimeSpan::FromHours(zoneHours));
        // Lands on 23:58 of the next day; adding two days keeps the step forward whatever the
        // present hour.
        WallClock::Advance(WallClock::Now().Midnight().AddDays(2).AddMinutes(-2) - WallClock::Now());
        record.LBuyEByGems = GamePlayer::Now().ToBinary();
        record.CBuyEByGems = 2;

        After(60);
        EXPECT_EQ(record.CBuyEByGems, 2);

        WallClock::Advance(TimeSpan::FromMinutes(2));
        // Stamped after midnight, the advert count survives the update that clears the gem count.
        record.LBuyEByAds = GamePlayer::Now().ToBinary();
        record.CBuyEByAds = 1;
        EXPECT_TRUE(rules.UpdateEnergy(me));
        EXPECT_EQ(record.CBuyEByGems, 0);
        EXPECT_EQ(record.CBuyEByAds, 1);
    }
}

}  // namespace
}  // namespace vt
