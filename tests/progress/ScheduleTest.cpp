/*
 * Moves the player's clock and the server's clock across schedule windows and checks what
 * ScheduleConfig opens, in each test zone. Packs and car reveals follow the player's zone, while
 * betting keeps universal time. An opening leaves a record with the player that can outlast its
 * window, so later steps in a test depend on the answers asked for earlier. The last test leaves
 * the made-up windows and walks the shipped schedule day by day from the present.
 */
#include "events/BigEventConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "framework/settings/GameSettings.h"
#include "garage/packs/GachaConfig.h"
#include "progress/ScheduleConfig.h"
#include "progress/ScheduleRecord.h"
#include "shop/ShopDealConfig.h"
#include "tests/support/ZonedGameTest.h"

namespace vt {
namespace {

// The step across a window's edge. A window is still shut at its exact start and opens a second
// later; a pack is open a second before the end and shut at the end itself.
constexpr TimeSpan kSecond = TimeSpan::FromSeconds(1);

class Schedule : public ZonedGameTest {
protected:
    // Schedule records are looked up by asset name, so a newly created deal needs one of its own.
    Schedule() { deal->SetName("Deal"); }

    /// From `start` to `end`, which the tests below move with the zone where the window is read leniently.
    ScheduleItem& AddWindow() {
        // The window features nothing until the caller sets a field. The reference survives later
        // additions, since every window is owned by its own pointer, but not the removal of the
        // window.
        return *schedule.Schedule.emplace_back(std::make_shared<ScheduleItem>("2027/5/1 0:0:0", "2027/5/8 0:0:0"));
    }

    static void SetBothClocks(DateTime moment) {
        SetClock(moment);
        // The server's time is stored as local time. Calling SetClock alone leaves it as it was,
        // which is how the tests move the two clocks apart.
        Game::LastServerTime = moment.ToLocal();
    }

    // These repeat the dates in AddWindow as moments in universal time, so both places must change
    // together.
    const DateTime start = Universal({2027, 5, 1});
    const DateTime end = Universal({2027, 5, 8});

    ScheduleConfig& schedule = *Assets::Create<ScheduleConfig>();
    Ref<GachaConfig> pack = Game::settings().Gachas.front();
    Ref<ShopDealConfig> deal = Assets::Create<ShopDealConfig>();
    Ref<BigEventConfig> bigEvent = Game::settings().BigEvent;
    Ref<SpeedStakeEventConfig> betting = Game::settings().SpeedStakeEvent;
};

INSTANTIATE_TEST_SUITE_P(Zones, Schedule, kWestAndEast);

}  // namespace

TEST_P(Schedule, APackOpensByTheServersClockAndClosesForGoodByThePlayers) {
    AddWindow().Gacha = pack;

    SetClock(start + Offset());
    EXPECT_FALSE(schedule.IsScheduled(player, pack)) << "before the server has told the time";
    SetBothClocks(start + Offset());
    EXPECT_FALSE(schedule.IsScheduled(player, pack));
    SetBothClocks(start + Offset() + kSecond);
    EXPECT_TRUE(schedule.IsScheduled(player, pack));
    // Asking whether the pack is scheduled also stored its end with the player, moved by the
    // zone's offset.
    EXPECT_EQ(ScheduleRecord::Get(player, pack->Name())->GetLocalEndTime(), (end + Offset()).ToLocal());

    // From here only the player's clock moves, while the server's stays just after the opening.
    // The closing is therefore decided by the player's clock.
    SetClock(end + Offset() - kSecond);
    EXPECT_TRUE(schedule.GetScheduleItem(pack));
    SetClock(end + Offset());
    EXPECT_FALSE(schedule.IsScheduled(player, pack));

    player->AddActionCounter(1);  // The player's clock never returns to before an action.
    // By its dates alone the pack would be open again here, two days into the window.
    SetClock(start.AddDays(2));
    EXPECT_FALSE(schedule.IsScheduled(player, pack));
}

TEST_P(Schedule, BettingKeepsUniversalTimeLingersAndYieldsToTheBigEvent) {
    AddWindow().SpeedStakeEvent = betting;
    SetBothClocks(start);
    EXPECT_FALSE(schedule.IsScheduled(player, betting));
    SetBothClocks(start + kSecond);
    EXPECT_TRUE(schedule.IsScheduled(player, betting));

    SetBothClocks(start.AddDays(2));
    // A big event in the same window suppresses betting at once, and removing it brings betting
    // back.
    AddWindow().BigEvent = bigEvent;
    EXPECT_FALSE(schedule.IsScheduled(player, betting));
    schedule.Schedule.pop_back();

    // Betting lasts until 08:00 on 8 May, eight hours past the end of its window. GetScheduleItem
    // goes by the window alone and has already let go of it.
    SetBothClocks(end.AddHours(8) - kSecond);
    EXPECT_TRUE(schedule.IsScheduled(player, betting));
    EXPECT_FALSE(schedule.GetScheduleItem(betting));
    SetBothClocks(end.AddHours(8));
    EXPECT_FALSE(schedule.IsScheduled(player, betting));

    schedule.Schedule.front()->FeaturingStart = "soon";
    EXPECT_THROW(schedule.IsScheduled(player, betting), MalformedDataError);
}

TEST_P(Schedule, LatchedEndsFollowTheScheduleAndOutliveIt) {
    ScheduleItem& window = AddWindow();
    window.Gacha = pack;
    window.ShopDeal = deal;
    SetBothClocks(start.AddDays(1));
    EXPECT_TRUE(schedule.IsScheduled(player, pack) && schedule.IsScheduled(player, deal));
    EXPECT_FALSE(schedule.UpdateAll(player));

    // Moving the end makes the first update report a change. The second finds the stored ends
    // already matching.
    window.FeaturingEnd = "2027/5/20 0:0:0";
    EXPECT_TRUE(schedule.UpdateAll(player));
    EXPECT_FALSE(schedule.UpdateAll(player));

    schedule.Schedule.clear();
    // It is now 13 May, before the stored end of 20 May. The pack stays open with no window left,
    // but the deal also needs one in the list. The window added below ended on 8 May and still
    // suffices, because the stored end decides.
    SetBothClocks(end.AddDays(5));
    EXPECT_TRUE(schedule.IsScheduled(player, pack));
    EXPECT_FALSE(schedule.IsScheduled(player, deal));
    AddWindow().ShopDeal = deal;
    EXPECT_TRUE(schedule.IsScheduled(player, deal));
}

TEST_P(Schedule, AnswersFromTheWindowsThatTheListHoldsNow) {
    AddWindow().Gacha = pack;
    SetBothClocks(start.AddDays(1));
    ASSERT_TRUE(schedule.GetScheduleItem(pack));

    // The copy takes the same place in the list, so the number of windows cannot reveal the
    // change.
    schedule.Schedule.front() = std::make_shared<ScheduleItem>(*schedule.Schedule.front());
    schedule.Schedule.front()->Gacha = {};
    schedule.Schedule.front()->BigEvent = bigEvent;
    EXPECT_FALSE(schedule.GetScheduleItem(pack)) << "a window replaced by one of the same count";
    EXPECT_TRUE(schedule.GetScheduleItem(bigEvent));

    AddWindow().Gacha = pack;
    EXPECT_TRUE(schedule.GetScheduleItem(pack));
    schedule.Schedule.back()->Gacha = Game::settings().Gachas.back();
    EXPECT_FALSE(schedule.GetScheduleItem(pack)) << "an indexed window given another pack";
}

TEST_P(Schedule, AWindowRevealsItsCarsAndRenewsGemBonusesOnce) {
    ScheduleItem& window = AddWindow();
    window.Cars = {MetaGame::ECard::QUANTUM};
    window.ResetFirstTimeGemDeals = true;
    schedule.IsScheduled(player, pack);
    // Renewing the bonuses means emptying this list, so it needs an entry to lose.
    player->FTIAPDeals.emplace_back();

    SetBothClocks(start + Offset() - kSecond);
    EXPECT_TRUE(schedule.IsCarHidden(*player, MetaGame::ECard::QUANTUM));
    EXPECT_FALSE(schedule.UpdateAll(player));

    SetBothClocks(start + Offset() + kSecond);
    EXPECT_FALSE(schedule.IsCarHidden(*player, MetaGame::ECard::QUANTUM));
    EXPECT_TRUE(schedule.UpdateAll(player));
    EXPECT_TRUE(player->FTIAPDeals.empty());
    EXPECT_FALSE(schedule.UpdateAll(player));
}

TEST_P(Schedule, TheShippedOneOpensEachEventEveryWeekForFiveYearsAndKeepsThemApart) {
    const ScheduleConfig& shipped = *Game::settings().ScheduleConfig;
    for (const auto& stake : shipped.Schedule) {
        stake->Verify(0);
        for (const auto& big : shipped.Schedule) {
            if (stake->SpeedStakeEvent && big->BigEvent) {
                // One must end at least a day before the other starts, whichever comes first. That
                // day also covers the eight hours that betting lingers.
                ASSERT_TRUE(stake->GetFeaturingEndUTC().AddDays(1) <= big->GetFeaturingStartUTC() ||
                            big->GetFeaturingEndUTC().AddDays(1) <= stake->GetFeaturingStartUTC())
                    << stake->ToString() << " and " << big->ToString();
            }
        }
    }

    // The shipped dates are real ones, so the walk starts from the day on which the test runs.
    WallClock::UseSystem();
    const DateTime today = WallClock::UtcNow();
    SetBothClocks(today);
    player = UseNewPlayer();

    DateTime lastBigEvent = today;
    DateTime lastBetting = today;
    for (DateTime now = today; now < today.AddYears(5); now = now.AddDays(1)) {
        SetBothClocks(now);
        lastBigEvent = shipped.IsScheduled(player, bigEvent) ? now : lastBigEvent;
        lastBetting = shipped.IsScheduled(player, betting) ? now : lastBetting;
        // Both events must have been open within the last seven days: one last seen on the 1st
        // fails on the 8th. Starting both from today gives the first opening the same grace.
        ASSERT_LT(now, std::min(lastBigEvent, lastBetting).AddDays(7));
        ASSERT_FALSE(shipped.UpdateAll(player)) << "the lobby would redraw without end";
    }
}

}  // namespace vt
