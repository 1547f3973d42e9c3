/*
 * Turns spans and moments into short texts in the player's language, and converts between stored
 * numbers and dates. A span is split into counts of days, hours, minutes and seconds, which are
 * matched by position with four unit formats, so both arrays must keep that order. The current
 * time comes from GamePlayer::Now.
 */
#include <array>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

using Key = Localization::EKey;

constexpr int kLongestAgoDays = 30;
// Keeps a whole number of seconds from being shown one short.
constexpr double kRoundingSlackSeconds = 0.1;
// Added to time left and taken off time passed. With 4.3 seconds to go a countdown reads 5, and at
// exactly 0 it still reads 1; the text is empty only after that.
constexpr TimeSpan kSecond = TimeSpan::FromSeconds(1);

/// How days, hours, minutes and seconds are written, and how many of each a span holds.
using UnitFormats = std::array<std::string, 4>;
using UnitCounts = std::array<int64_t, 4>;

// Reads Game::localization without a check, so the texts must be loaded before the call.
UnitFormats FormatsOf(Key hours, Key minutes, Key seconds) {
    const Localization& texts = *Game::localization;
    return {texts.Get(Key::TIMELEFTDAYS), texts.Get(hours), texts.Get(minutes), texts.Get(seconds)};
}

UnitFormats ShortFormats() {
    if (!Game::localization) {
        return {"{0} Days", "{0} Hours", "{0} Mins", "{0} Secs"};
    }
    return FormatsOf(Key::TIMELEFTHOURS, Key::TIMELEFTMINUTES, Key::TIMELEFTSECONDS);
}

UnitCounts WithDays(TimeSpan span) {
    return {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
}

// Days are folded into the hours: 1 day and 2 hours count as 26 hours, and the 0 in the days slot
// makes LargestUnit pass over it.
UnitCounts WithoutDays(TimeSpan span) {
    return {0, int64_t{span.Days()} * 24 + span.Hours(), span.Minutes(), span.Seconds()};
}

/// Seconds when there is nothing larger, even if there are none.
size_t LargestUnit(const UnitCounts& counts) {
    // The search stops short of the last slot, so four zeros give index 3, the seconds, and not an
    // index past the array.
    return std::find_if(counts.begin(), counts.end() - 1, [](int64_t count) { return count > 0; }) - counts.begin();
}

/// The largest unit, and the next one down unless there are none of it.
std::string TwoUnits(const UnitCounts& counts, const UnitFormats& formats) {
    const size_t unit = LargestUnit(counts);
    const std::string largest = Format(formats[unit], counts[unit]);
    // The first test keeps the next index inside the array. A zero ends the text: 2 hours, 0
    // minutes and 30 seconds give the hours alone.
    if (unit + 1 == counts.size() || counts[unit + 1] <= 0) {
        return largest;
    }

    const bool spaced = !Game::localization || Game::settings().GetPerLanguageSettings().HasSpaceBetweenTimeLeft;
    return largest + (spaced ? " " : "") + Format(formats[unit + 1], counts[unit + 1]);
}

TimeSpan SpanOf(double seconds) {
    return TimeSpan::FromSeconds(seconds + kRoundingSlackSeconds);
}

/// The player's own wall-clock reading at a Unix time, in whole seconds.
DateTime WallClockAt(int64_t milliseconds) {
    return DateTime::FromUnixSeconds(milliseconds / 1000).ToLocal();
}

}  // namespace

std::string LHelp::FormatTimeLeftStatic(double seconds) {
    return seconds > 0 ? TwoUnits(WithoutDays(SpanOf(seconds)), ShortFormats()) : "";
}

std::string LHelp::FormatTimeLeftStaticLong(double seconds) {
    return seconds > 0 ? TwoUnits(WithoutDays(SpanOf(seconds)), FormatsOf(Key::HOURS, Key::MINUTES, Key::SECONDS)) : "";
}

std::string LHelp::FormatTimeLeftStaticDays(double seconds) {
    return seconds > 0 ? TwoUnits(WithDays(SpanOf(seconds)), ShortFormats()) : "";
}

std::string LHelp::FormatTimeLeft(DateTime start, int64_t lengthSeconds) {
    const TimeSpan left = start.AddSeconds(static_cast<double>(lengthSeconds)) - GamePlayer::Now();
    // Shows no days, unlike the overload that takes an end: 30 hours left stay 30 hours.
    return left >= TimeSpan() ? TwoUnits(WithoutDays(left + kSecond), ShortFormats()) : "";
}

std::string LHelp::FormatTimeLeft(DateTime end) {
    const TimeSpan left = end - GamePlayer::Now();
    return left >= TimeSpan() ? TwoUnits(WithDays(left + kSecond), ShortFormats()) : "";
}

std::string LHelp::FormatTimeAgo(DateTime past) {
    // GetTimeAgo gives 0 for a future time, which would read as zero seconds, so that case leaves
    // early.
    if (GamePlayer::Now() < past) {
        return "";
    }

    const UnitCounts counts = WithDays(TimeSpan::FromSeconds(GetTimeAgo(past)));
    const size_t unit = LargestUnit(counts);
    // From 30 full days on, ">30" takes the number's place in the days format.
    return counts[0] >= kLongestAgoDays ? Format(ShortFormats()[0], Format(">{0}", kLongestAgoDays))
                                        : Format(ShortFormats()[unit], counts[unit]);
}

std::string LHelp::FormatTimePassed(DateTime past) {
    const UnitCounts counts = WithDays(TimeSpan::FromSeconds(GetTimeAgo(past)));
    const UnitFormats formats = ShortFormats();

    std::vector<std::string> units;
    // Zeros are skipped here, unlike in TwoUnits: 1 day, 0 hours and 5 minutes give the day and
    // the minutes. With no count above zero the text is empty.
    for (size_t unit = 0; unit < counts.size() && units.size() < 2; ++unit) {
        if (counts[unit] > 0) {
            units.push_back(Format(formats[unit], counts[unit]));
        }
    }
    return Join(units, "");
}

double LHelp::GetTimeAgo(DateTime past) {
    return std::max(0.0, (GamePlayer::Now() - past - kSecond).TotalSeconds());
}

double LHelp::GetTimeLeft(DateTime end) {
    const TimeSpan left = end - GamePlayer::Now();
    return left >= TimeSpan() ? (left + kSecond).TotalSeconds() : 0;
}

double LHelp::GetTimeLeft(DateTime start, int64_t lengthSeconds) {
    // No second is added here, because FixupTimeLeft compares the result with the full length, and
    // a start of this very moment would then pass for a future one.
    return std::max(0.0, (start.AddSeconds(static_cast<double>(lengthSeconds)) - GamePlayer::Now()).TotalSeconds());
}

void LHelp::FixupTimeLeft(int64_t& start, int64_t lengthSeconds) {
    const auto length = static_cast<double>(lengthSeconds);
    // More time left than the whole length means that the start lies ahead. With a length of 60
    // and a start 10 seconds from now, 70 exceeds 60, and the start becomes 60 seconds ago.
    if (GetTimeLeft(DateTime::FromBinary(start), lengthSeconds) > length) {
        start = GamePlayer::Now().AddSeconds(-length).ToBinary();
    }
}

int64_t LHelp::ToTimestamp(DateTime time) {
    return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

DateTime LHelp::FromTimestampUTC(int64_t milliseconds) {
    return WallClockAt(milliseconds).WithKind(DateKind::Universal);
}

DateTime LHelp::FromTimestamp(int64_t milliseconds, bool localTime) {
    const DateTime reading = localTime ? DateTime::FromUnixMilliseconds(milliseconds) : WallClockAt(milliseconds);
    return reading.WithKind(DateKind::Unspecified);
}

}  // namespace vt
