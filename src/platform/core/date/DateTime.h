#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "platform/core/date/TimeSpan.h"

namespace vt {

/// Which clock a date was read from. The values are stored.
enum class DateKind : uint8_t { Unspecified = 0, Universal = 1, Local = 2 };

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and a time of day as people write them.
struct CalendarParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A clock reading: ticks of 100 ns since the start of year 1, and the kind of clock. The default is the zero date.
///
/// Dates compare and subtract by their ticks alone, so convert first where the kinds differ. Every way of making one
/// stops at the zero date and at the end of year 9999, whatever a file or a server says.
/// WallClock.h tells the time; DateText.h writes and reads dates.
class DateTime {
public:
    constexpr DateTime() = default;

    static DateTime Max();
    static DateTime FromTicks(int64_t ticks, DateKind kind = DateKind::Unspecified);

    /// `FromParts({2024, 5, 1})`. Throws std::out_of_range for a day or a time that does not exist.
    static DateTime FromParts(const CalendarParts& parts, DateKind kind = DateKind::Unspecified);
    static std::optional<DateTime> TryFromParts(const CalendarParts& parts, DateKind kind = DateKind::Unspecified);

    /// The stored form: the kind in the top two bits and the ticks below. A local date is stored as universal ticks
    /// and read back in the zone of the day. Its stored form is negative: compare dates, never their stored forms.
    static DateTime FromBinary(int64_t binary);
    int64_t ToBinary() const;

    // Unix time gives universal dates. Towards it, a local date is converted and any other is taken as it stands.
    static DateTime UnixEpoch();
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    /// Takes a date of unspecified kind as universal.
    DateTime ToLocal() const;
    /// Takes a date of unspecified kind as local.
    DateTime ToUniversal() const;
    /// The same ticks under another kind.
    DateTime WithKind(DateKind newKind) const { return FromTicks(ticks, newKind); }

    int64_t Ticks() const { return ticks; }
    DateKind Kind() const { return kind; }

    CalendarParts Parts() const;
    int Year() const { return Parts().year; }
    int Month() const { return Parts().month; }
    int Day() const { return Parts().day; }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }
    /// The start of this date's day.
    DateTime Midnight() const { return *this - TimeOfDay(); }

    Weekday DayOfWeek() const;
    /// 1 on 1 January.
    int DayOfYear() const;
    /// Week 1 starts on 1 January, and every later week on a Sunday.
    int WeekOfYear() const;

    DateTime AddMilliseconds(double amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
    DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
    DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int64_t months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;
};

}  // namespace vt
