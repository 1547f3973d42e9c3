/*
 * Checks calendar arithmetic, time zones, date text and the clock. The time zone is shared state
 * that outlasts a test, so the tests that convert to or from local time set it first. The clock
 * test also switches the shared clock back to the system's, or later readers of the time would
 * stay in 2001.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/date/DateText.h"
#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"

namespace vt {
namespace {

DateTime Utc(const CalendarParts& parts) {
    return DateTime::FromParts(parts, DateKind::Universal);
}

TEST(DateTime, KnowsTheCalendar) {
    // Ticks count from 1 January of year 1, which lies 719,162 days before 1970.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 719'162 * TimeSpan::kTicksPerDay);
    EXPECT_EQ(DateTime().DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(FormatDate(DateTime::Max()), "12/31/9999 23:59:59");

    const DateTime leapDay = Utc({2024, 2, 29, 13, 5, 9});
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.Midnight(), Utc({2024, 2, 29}));
    // 2025 has no 29 February, so the day falls back to the 28th; FromParts, by contrast, throws
    // for a day that does not exist.
    EXPECT_EQ(leapDay.AddYears(1), Utc({2025, 2, 28, 13, 5, 9}));
    EXPECT_EQ(leapDay.AddMonths(-2), Utc({2023, 12, 29, 13, 5, 9}));
    EXPECT_THROW(Utc({2100, 2, 29}), std::out_of_range);

    // 2022 starts on a Saturday, so its first week has one day.
    EXPECT_EQ(Utc({2022, 1, 1}).WeekOfYear(), 1);
    // Weeks start on Sunday, so the second one runs from 2 to 8 January.
    EXPECT_EQ(Utc({2022, 1, 2}).WeekOfYear(), 2);
    EXPECT_EQ(Utc({2022, 1, 8}).WeekOfYear(), 2);
}

TEST(DateTime, ALocalDateIsStoredAsItsInstantAndFollowsTheTraveller) {
    TimeZone::UseFixed(TimeSpan::FromHours(8));
    const DateTime morning = DateTime::FromParts({2024, 5, 1, 8}, DateKind::Local);
    const int64_t stored = morning.ToBinary();
    // Eight in the morning at +8 is midnight in UTC. INT64_MIN is the top bit, which marks the
    // stored instant as local.
    EXPECT_EQ(stored, INT64_MIN + Utc({2024, 5, 1}).Ticks());
    EXPECT_EQ(morning.ToUnixSeconds(), 1'714'521'600);
    // This local time lies eight hours before the calendar starts in UTC, and still survives the
    // round trip.
    EXPECT_EQ(DateTime::FromBinary(DateTime().WithKind(DateKind::Local).ToBinary()).Ticks(), 0);

    TimeZone::UseNamed("America/New_York");
    // The same instant read four hours behind UTC is the evening before.
    EXPECT_EQ(FormatDate(DateTime::FromBinary(stored)), "04/30/2024 20:00:00");
    EXPECT_EQ(DateTime::FromBinary(stored).Kind(), DateKind::Local);
    // Bit 62 marks a universal date, and a date of no stated kind carries no mark.
    EXPECT_EQ(DateTime::FromTicks(5, DateKind::Universal).ToBinary(), (int64_t{1} << 62) + 5);
    EXPECT_EQ(DateTime::FromBinary(0), DateTime());
}

TEST(DateTime, FollowsSummerTime) {
    TimeZone::UseNamed("Europe/Berlin");
    // At 01:00 UTC the clocks in Berlin jump from 2 to 3.
    const DateTime change = Utc({2024, 3, 31, 1});
    EXPECT_EQ((change - TimeSpan::FromTicks(1)).ToLocal().Hour(), 1);
    EXPECT_EQ(change.ToLocal().Hour(), 3);
    EXPECT_EQ(change.ToLocal().ToUniversal(), change);
    // 2:30 comes twice in this night; the second one, in winter time, is taken.
    EXPECT_EQ(DateTime::FromParts({2024, 10, 27, 2, 30}).ToUniversal(), Utc({2024, 10, 27, 1, 30}));
    EXPECT_THROW(TimeZone::UseNamed("Europe/Atlantis"), std::invalid_argument);
}

TEST(DateTime, WildValuesStopAtTheEndsOfTheCalendar) {
    // The zone has to be ahead of UTC, so that the last date overflows on its way to local time
    // and the first underflows on its way to UTC.
    TimeZone::UseNamed("Asia/Shanghai");
    const DateTime date = Utc({2024, 5, 1});
    for (const DateTime late : {DateTime::FromBinary(INT64_MAX), DateTime::FromUnixSeconds(INT64_MAX),
                                date.AddDays(INFINITY), date.AddMonths(INT64_MAX), DateTime::Max().ToLocal()}) {
        EXPECT_EQ(late, DateTime::Max());
    }
    for (const DateTime early : {DateTime::FromUnixMilliseconds(INT64_MIN), date.AddYears(INT32_MIN),
                                 date - TimeSpan::Max(), DateTime().ToUniversal()}) {
        EXPECT_EQ(early, DateTime());
    }
    // NaN adds nothing, while infinity above runs to the end of the calendar.
    EXPECT_EQ(date.AddSeconds(NAN), date);
    EXPECT_EQ(TimeSpan::Min() - TimeSpan::Max(), TimeSpan::Min());
    // A millisecond is 10,000 ticks, so 123 of them are 1,230,000.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'714'521'600'123), date + TimeSpan::FromTicks(1'230'000));
}

TEST(DateText, WritesPatterns) {
    // The small hh counts twelve hours, so the hour after midnight is 12.
    EXPECT_EQ(FormatDate(Utc({2025, 7, 3, 0, 4, 5}), "yyyy-MM-dd hh:mm:ss"), "2025-07-03 12:04:05");
    EXPECT_EQ(FormatDate(Utc({2025, 7, 3, 15, 4, 5}), "yyMd H h"), "2573 15 3");
}

TEST(DateText, ExactReadingAcceptsOnlyThePattern) {
    const auto read = [](const char* text) { return ParseDateExact(text, "yyyy/M/d H:m:s", DateKind::Universal); };
    EXPECT_EQ(read("2024/5/1 0:0:0"), Utc({2024, 5, 1}));
    EXPECT_EQ(read("2024/05/31 23:59:09"), Utc({2024, 5, 31, 23, 59, 9}));
    // Month and day take one or two digits and the year needs four; a trailing space is refused as
    // well.
    for (const char* text : {"", "2024/5/1", "24/5/1 0:0:0", "2024-5-1 0:0:0", "2024/5/1 0:0:0 ", "2024/4/31 0:0:0",
                             "2024/5/1 24:0:0", "2024/5/001 0:0:0"}) {
        EXPECT_FALSE(read(text)) << text;
    }
}

TEST(DateText, LenientReadingAcceptsTheCommonForms) {
    // Each text names one instant: 02:30 at +08:00 is 18:30 UTC the day before, and 15:00 at
    // -03:30 is 18:30 the same day.
    for (const char* text :
         {"2024/5/1 18:30:0", "2024-05-01T18:30:00Z", "2024-05-02T02:30:00.000+08:00", "2024-05-01 15:00 -0330",
          " 5/1/2024 6:30 PM ", "5/1/24 18:30", "May 1, 2024 6:30:00pm", "Wed, 01 May 2024 18:30:00 GMT"}) {
        EXPECT_EQ(ParseDate(text), Utc({2024, 5, 1, 18, 30})) << text;
    }
    EXPECT_EQ(ParseDate("12/31/99 12 AM"), Utc({1999, 12, 31}));
    // The seventh digit is a single tick, and what follows it is dropped.
    EXPECT_EQ(ParseDate("2024-05-01T00:00:00.2500000001"), Utc({2024, 5, 1}).AddMilliseconds(250));
    // A bare hour such as 7 is refused, though 12 AM above is accepted.
    for (const char* text : {"", "soon", "2024", "13/1/2024", "2024-05-01T", "2024-05-01 7", "5/1/2024 13:00 AM",
                             "2024-05-01 1:00+99", "2024-05-01 x", "99999999999/1/1"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

TEST(WallClock, OnlyAVirtualClockCanBeMoved) {
    TimeZone::UseFixed(TimeSpan::FromHours(-5));
    WallClock::UseVirtual(Utc({2001, 5, 1}));
    WallClock::Advance(TimeSpan::FromHours(3));
    WallClock::Advance(TimeSpan::FromHours(-1));
    EXPECT_EQ(WallClock::UtcNow(), Utc({2001, 5, 1, 2}));
    EXPECT_EQ(FormatDate(WallClock::Now()), "04/30/2001 21:00:00");

    WallClock::UseSystem();
    // The system clock ignores this; otherwise the time would fall far before 2020.
    WallClock::Advance(TimeSpan::Min());
    EXPECT_GT(WallClock::UtcNow(), Utc({2020, 1, 1}));
}

}  // namespace
}  // namespace vt
