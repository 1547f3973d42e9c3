#include <chrono>

#include "events/ActivityRewardsSettings.h"
#include "events/ActivityRewardsState.h"
#include "events/BigEventConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "events/TrophyHuntSettings.h"
#include "events/VeloRankConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "platform/core/reflect/Enum.h"
#include "progress/ScheduleConfig.h"
#include "tests/support/ZonedGameTest.h"

namespace vt {
namespace {

using League = MetaGame::League;

/// The shipped calendar, seen by one player hour by hour.
class EventSchedule : public ZonedGameTest {
protected:
    EventSchedule() {
        player->CloudKitID = "me";
        player->ProfileCreation = kFirstMonday.ToBinary();
        RunFrames(3);  // The store opens, and with it the prices of the spending activities.
    }

    void PutInLeague(League league) const {
        player->Trophies = static_cast<int32_t>(Game::leagueProgress->GetSet(league)->TrophyReq);
    }

    static void SetBothClocks(DateTime moment) {
        SetClock(moment);
        Game::LastServerTime = moment.ToLocal();
    }

    /// The server's week: the year of its Thursday, and its number in that year from Monday.
    static uint32_t SeasonOf(DateTime moment) {
        using namespace std::chrono;
        const sys_days today = floor<days>(sys_seconds(seconds(moment.ToUnixSeconds())));
        const sys_days thursday = today - (weekday(today) - Monday) + (Thursday - Monday);
        const year itsYear = year_month_day(thursday).year();
        const auto week = (thursday - sys_days(itsYear / January / 1)) / weeks(1) + 1;
        return static_cast<uint32_t>(static_cast<int>(itsYear) % 100 * 100 + week);
    }

    /// Whether a spending activity is on the lobby's side bar.
    bool RunsAnActivity() const {
        ActivityRewardsState::UpdateAll(player);
        return std::ranges::any_of(player->ARStates, [&](const std::shared_ptr<ActivityRewardsState>& state) {
            const Ref<ActivityRewardsSettings> activity = ActivityRewardsSettings::Get(state->ID);
            return GamePlayer::Now() < DateTime::FromBinary(state->EndTime) && activity &&
                   activity->GetBasePrice() > 0 && player->HighestLeague() >= activity->UnlockLeague;
        });
    }

    static constexpr int kWeeks = 9;  ///< two of the dated spending activities, after the player's own
    const DateTime kFirstMonday = Universal({2027, 1, 11});
    const GameSettings& settings = Game::settings();
};

INSTANTIATE_TEST_SUITE_P(Zones, EventSchedule, kWestAndEast);

TEST_P(EventSchedule, EveryWeekOffersEachEventToThePlayersItIsFor) {
    PutInLeague(League::League3);
    ASSERT_GE(player->League(), settings.BigEvent->UnlocksAt);
    ASSERT_GE(player->League(), settings.SpeedStakeEvent->UnlocksAt);

    for (int week = 0; week < kWeeks; ++week) {
        SCOPED_TRACE(week);
        const DateTime monday = kFirstMonday.AddDays(7 * week);
        bool betting = false;
        bool bigEvent = false;
        bool activity = false;
        for (int hour = 0; hour < 7 * 24; ++hour) {
            SetBothClocks(monday.AddHours(hour));
            const bool isBetting = settings.ScheduleConfig->IsScheduled(player, settings.SpeedStakeEvent);
            const bool isBigEvent = settings.ScheduleConfig->IsScheduled(player, settings.BigEvent);
            EXPECT_FALSE(isBetting && isBigEvent) << "hour " << hour;
            betting |= isBetting;
            bigEvent |= isBigEvent;
            activity |= RunsAnActivity();
        }
        EXPECT_TRUE(betting);
        EXPECT_TRUE(bigEvent);
        EXPECT_TRUE(activity);

        // The weekly ranking has its races, and the racer pass a ladder for every league.
        EXPECT_TRUE(settings.VeloRankConfig->GetWeek(SeasonOf(monday.AddHours(12)), /*safe=*/false));
        for (const auto& row : Game::leagueProgress->Leagues) {
            PutInLeague(row->League);
            EXPECT_TRUE(TrophyHuntWeek::GetCurrentWeek(SeasonOf(monday), *player)) << EnumName(row->League);
        }
        PutInLeague(League::League3);
    }
}

TEST_P(EventSchedule, BettingWithItsExtraHoursNeverMeetsTheBigEventInAnyZone) {
    const TimeSpan grace = TimeSpan::FromMinutes(settings.SpeedStakeEvent->AdditionalScheduleMinutes);
    int pairs = 0;
    for (const auto& betting : settings.ScheduleConfig->Schedule) {
        if (!betting->SpeedStakeEvent) {
            continue;
        }
        for (const auto& big : settings.ScheduleConfig->Schedule) {
            // The big event's dates are read as the device's local time, which shifts them by its zone, and the
            // betting's as universal time. Dates compare by their ticks, whatever their kind, as the windows do.
            if (big->BigEvent && betting->GetFeaturingStartUTC() < big->GetFeaturingEnd() &&
                big->GetFeaturingStart() < betting->GetFeaturingEndUTC() + grace) {
                ADD_FAILURE() << betting->ToString() << " meets " << big->ToString();
            }
            pairs += big->BigEvent ? 1 : 0;
        }
    }
    EXPECT_GT(pairs, 0);
}

}  // namespace
}  // namespace vt
