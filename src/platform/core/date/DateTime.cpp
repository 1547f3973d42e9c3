/*
 * Turns tick counts into calendar dates, stored integers and Unix times, and back. Calendar
 * questions go through std::chrono days counted from 1 January of year 1, while the time within a
 * day is plain tick arithmetic. New tick values pass through FromTicks, which clamps them, so a
 * date's ticks are never negative and splitting them by division always rounds down. Conversions
 * between local and universal dates ask TimeZone for the offset at that very date.
 */
#include "platform/core/date/DateTime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/date/TimeZone.h"

namespace vt {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr int kKindShift = 62;
constexpr int64_t kTicksMask = (int64_t{1} << kKindShift) - 1;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::sys_days day) {
    return (day - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

// The last tick before year 10000. It is below 2^62, so any date fits under the two kind bits of
// the stored form.
constexpr int64_t kMaxTicks = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;
constexpr int64_t kUnixEpochTicks = TicksAt(chrono::year(1970) / 1 / 1);

chrono::sys_days DayAt(int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

int DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

bool Exists(const CalendarParts& parts) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The month is tested before the day, because DaysInMonth needs a real month. For 29 February
    // 2023 the limit is 28, so the date is refused, and so is a leap second written as 60.
    return within(parts.year, 1, kLastYear) && within(parts.month, 1, kMonthsPerYear) &&
           within(parts.day, 1, DaysInMonth(parts.year, parts.month)) && within(parts.hour, 0, 23) &&
           within(parts.minute, 0, 59) && within(parts.second, 0, 59);
}

int64_t TicksSinceUnixEpoch(DateTime date) {
    // Only a local date is converted here. ToUniversal would also shift a date of unspecified
    // kind, which Unix time takes as it stands.
    return (date.Kind() == DateKind::Local ? date.ToUniversal() : date).Ticks() - kUnixEpochTicks;
}

}  // namespace

DateTime DateTime::Max() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::FromTicks(int64_t ticks, DateKind kind) {
    DateTime date;
    date.ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    date.kind = kind;
    return date;
}

DateTime DateTime::FromParts(const CalendarParts& parts, DateKind kind) {
    if (const auto date = TryFromParts(parts, kind)) {
        return *date;
    }
    throw std::out_of_range(fmt::format("There is no date {}/{}/{} {}:{}:{}", parts.year, parts.month, parts.day,
                                        parts.hour, parts.minute, parts.second));
}

std::optional<DateTime> DateTime::TryFromParts(const CalendarParts& parts, DateKind kind) {
    if (!Exists(parts)) {
        return std::nullopt;
    }
    const DateTime midnight = FromTicks(TicksAt(chrono::year(parts.year) / parts.month / parts.day), kind);
    return midnight.AddHours(parts.hour).AddMinutes(parts.minute).AddSeconds(parts.second);
}

DateTime DateTime::FromBinary(int64_t binary) {
    int64_t ticks = binary & kTicksMask;
    // The shift is done unsigned, since a local date's stored form is negative and a signed shift
    // would drag the sign along. Kind bits of 2 and 3 both go on to be read as local.
    const uint64_t kindBits = static_cast<uint64_t>(binary) >> kKindShift;
    if (kindBits < static_cast<uint64_t>(DateKind::Local)) {
        return FromTicks(ticks, static_cast<DateKind>(kindBits));
    }

    // East of Greenwich the first local hours lie before universal tick 0, and are stored wrapped around.
    if (ticks > kTicksMask - TimeSpan::kTicksPerDay) {
        // For 03:00 on the first day in a zone 8 hours ahead, ToBinary stores -5 hours, which the
        // mask turns into 2^62 less 5 hours. Taking 2^62 off gives -5 hours again, and the offset
        // added below brings back 03:00.
        ticks -= kTicksMask + 1;
    }
    return FromTicks(ticks + TimeZone::OffsetAtUniversal(FromTicks(ticks)).Ticks(), DateKind::Local);
}

int64_t DateTime::ToBinary() const {
    // OffsetAtLocal is asked here instead of calling ToUniversal, whose result would stop at tick
    // 0 and lose the hours that FromBinary unwraps.
    const int64_t stored = kind == DateKind::Local ? ticks - TimeZone::OffsetAtLocal(*this).Ticks() : ticks;
    return static_cast<int64_t>(kind) << kKindShift | (stored & kTicksMask);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kUnixEpochTicks, DateKind::Universal);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int64_t DateTime::ToUnixSeconds() const {
    // The division cuts towards zero, so half a second before 1970 gives 0 and not -1.
    return TicksSinceUnixEpoch(*this) / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return TicksSinceUnixEpoch(*this) / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::ToLocal() const {
    // The kind is changed first because adding a span keeps it. The offset is looked up with the
    // unshifted date, as OffsetAtUniversal expects.
    return kind == DateKind::Local ? *this : WithKind(DateKind::Local) + TimeZone::OffsetAtUniversal(*this);
}

DateTime DateTime::ToUniversal() const {
    return kind == DateKind::Universal ? *this : WithKind(DateKind::Universal) - TimeZone::OffsetAtLocal(*this);
}

CalendarParts DateTime::Parts() const {
    const chrono::year_month_day day(DayAt(ticks));
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = Hour(),
            .minute = Minute(),
            .second = Second()};
}

Weekday DateTime::DayOfWeek() const {
    return static_cast<Weekday>(chrono::weekday(DayAt(ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - FromParts({.year = Year()})).Days() + 1;
}

int DateTime::WeekOfYear() const {
    const int daysMissingFromFirstWeek = static_cast<int>(FromParts({.year = Year()}).DayOfWeek());
    // Pads the year's start to a full Sunday-based week. 1 January 2024 is a Monday, so 1 day is
    // missing: Saturday the 6th gives (5 + 1) / 7 + 1 = 1, and Sunday the 7th gives (6 + 1) / 7 +
    // 1 = 2.
    return (DayOfYear() - 1 + daysMissingFromFirstWeek) / kDaysPerWeek + 1;
}

DateTime DateTime::AddMonths(int64_t months) const {
    constexpr int64_t kMonthCount = kLastYear * kMonthsPerYear;
    const CalendarParts from = Parts();
    // Months are counted from January of year 1. The clamp keeps the sum from overflowing, yet is
    // wide enough that a clamped amount still lands outside the calendar and stops at an end
    // below.
    const int64_t monthIndex =
        (from.year - 1) * kMonthsPerYear + (from.month - 1) + std::clamp(months, -kMonthCount, kMonthCount);
    if (monthIndex < 0 || monthIndex >= kMonthCount) {
        return FromTicks(monthIndex < 0 ? 0 : kMaxTicks, kind);
    }

    const int year = static_cast<int>(monthIndex / kMonthsPerYear) + 1;
    const int month = static_cast<int>(monthIndex % kMonthsPerYear) + 1;
    // One month after 31 January 2024 has index 2023 * 12 + 0 + 1 = 24277, which is year 2024,
    // month 2, and the day is cut to 29. TimeOfDay also restores the part of a second that
    // CalendarParts cannot hold.
    return FromParts({year, month, std::min(from.day, DaysInMonth(year, month))}, kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    return AddMonths(int64_t{years} * kMonthsPerYear);
}

}  // namespace vt
