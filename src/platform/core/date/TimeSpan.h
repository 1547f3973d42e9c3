#pragma once

#include <compare>
#include <cstdint>

namespace vt {

/// A signed length of time in ticks of 100 ns.
/// Lengths come from files and servers, so nothing overflows: a result that does not fit stops at Min() or Max().
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Max() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan Min() { return TimeSpan(-INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return ticks == INT64_MIN ? Min() : TimeSpan(ticks); }

    // Whole amounts are exact and fractions are rounded to a tick. Not-a-number gives zero.
    static constexpr TimeSpan FromMilliseconds(double amount) { return FromUnits(amount, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double amount) { return FromUnits(amount, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double amount) { return FromUnits(amount, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double amount) { return FromUnits(amount, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double amount) { return FromUnits(amount, kTicksPerDay); }

    constexpr int64_t Ticks() const { return ticks; }

    // The span split up, as in "2 days, 3 hours and 5 minutes". The parts of a negative span are negative.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks % kTicksPerSecond / kTicksPerMillisecond); }

    // The whole span in one unit.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const {
        int64_t sum = 0;
        if (__builtin_add_overflow(ticks, other.ticks, &sum)) {
            return ticks < 0 ? Min() : Max();
        }
        return FromTicks(sum);
    }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    static constexpr TimeSpan FromUnits(double amount, int64_t ticksPerUnit) {
        if (__builtin_isnan(amount)) {
            return {};
        }
        if (amount < 0) {
            return -FromUnits(-amount, ticksPerUnit);
        }
        if (amount >= static_cast<double>(INT64_MAX / ticksPerUnit)) {
            return Max();
        }

        // A double cannot hold the ticks of a long span exactly, so only the fraction is scaled as one.
        const auto whole = static_cast<int64_t>(amount);
        const double fraction = amount - static_cast<double>(whole);
        const auto fractionTicks = static_cast<int64_t>(fraction * static_cast<double>(ticksPerUnit) + 0.5);
        return TimeSpan(whole * ticksPerUnit + fractionTicks);
    }

    int64_t ticks = 0;
};

}  // namespace vt
