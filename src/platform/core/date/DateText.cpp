/*
 * Formats dates by a pattern and parses them either by a pattern or by trying common notations.
 * Both pattern functions cut the pattern into runs of one repeated letter, and FieldOf ties a run
 * to a calendar field or marks it as literal text. Parsing moves a Scanner along the text while
 * the steps fill a CalendarParts. Those steps mostly check shape, and DateTime::TryFromParts then
 * decides whether the parts make a date. A parse succeeds only if the whole text was used up.
 */
#include "platform/core/date/DateText.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

namespace vt {
namespace {

constexpr int kYearsPerCentury = 100;
constexpr int kLastTwoDigitYear = 2049;
constexpr int kHoursPerHalfDay = 12;
constexpr int kMaxZoneHours = 14;

constexpr std::array<std::string_view, 12> kMonthNames = {"january",   "february", "march",    "april",
                                                          "may",       "june",     "july",     "august",
                                                          "september", "october",  "november", "december"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                           "thursday", "friday", "saturday"};

/// Walks through a text. A step that does not match leaves the place unchanged.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    // When nothing but digits is left the search gives npos, which the minimum turns into the
    // length of the rest.
    size_t DigitsAhead() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }
    void SkipAny(std::string_view characters) { Skip(std::min(rest.find_first_not_of(characters), rest.size())); }
    void SkipBlanks() { SkipAny(" \t\r\n"); }

    bool Take(std::string_view expected) { return rest.starts_with(expected) && Skip(expected.size()); }

    /// Takes a lower-case word in either case.
    bool TakeWord(std::string_view word) {
        const auto matches = [](char found, char lower) { return found == lower || found == lower - 'a' + 'A'; };
        // A rest shorter than the word compares unequal. What follows the word is not looked at.
        return std::ranges::equal(rest.substr(0, word.size()), word, matches) && Skip(word.size());
    }

    /// Takes one of the names, whole or as its first three letters, and gives its number counted from 1.
    bool TakeName(std::span<const std::string_view> names, int& number) {
        for (size_t i = 0; i < names.size(); ++i) {
            // The whole name is tried first; otherwise "january" would match as "jan" and leave
            // "uary" behind.
            if (TakeWord(names[i]) || TakeWord(names[i].substr(0, 3))) {
                number = static_cast<int>(i) + 1;
                return true;
            }
        }
        return false;
    }

    // Digits beyond maxDigits stay in the text: with a maximum of 2, "0330" gives 3 and leaves
    // "30". Callers ask for at most four digits, so the sum cannot overflow. On failure the number
    // keeps its old value.
    bool TakeNumber(size_t minDigits, size_t maxDigits, int& number) {
        const size_t count = std::min(DigitsAhead(), maxDigits);
        if (count < minDigits) {
            return false;
        }
        number = 0;
        for (const char digit : rest.substr(0, count)) {
            number = number * 10 + (digit - '0');
        }
        return Skip(count);
    }

    /// Takes all the digits ahead, provided that there are one or two.
    bool TakeSmallNumber(int& number) { return DigitsAhead() <= 2 && TakeNumber(1, 2, number); }

private:
    bool Skip(size_t count) {
        rest.remove_prefix(count);
        return true;
    }

    std::string_view rest;
};

/// Removes the leading run of one character from a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. From "yyyy-MM" this takes "yyyy" and leaves "-MM".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

// Case matters: M is the month and m the minute. The pointer leads into `parts`, so it serves both
// to read and to fill a field.
int* FieldOf(CalendarParts& parts, char letter) {
    switch (letter) {
        case 'y':
            return &parts.year;
        case 'M':
            return &parts.month;
        case 'd':
            return &parts.day;
        case 'H':
        case 'h':
            return &parts.hour;
        case 'm':
            return &parts.minute;
        case 's':
            return &parts.second;
        default:
            return nullptr;
    }
}

int ShownValue(std::string_view run, int value) {
    if (run.front() == 'h') {
        // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 = 1.
        return (value + kHoursPerHalfDay - 1) % kHoursPerHalfDay + 1;
    }
    return run == "yy" ? value % kYearsPerCentury : value;
}

bool TakeYear(Scanner& scanner, size_t digits, int& year) {
    if ((digits != 2 && digits != 4) || !scanner.TakeNumber(digits, digits, year)) {
        return false;
    }
    if (digits == 2) {
        // Picks the year from 1950 to 2049 that ends in these digits: 49 gives 2049 - 0, and 50
        // gives 2049 - 99 = 1950.
        year = kLastTwoDigitYear - (kLastTwoDigitYear - year) % kYearsPerCentury;
    }
    return true;
}

bool TakeRunOfPattern(Scanner& scanner, std::string_view run, CalendarParts& parts) {
    int* field = FieldOf(parts, run.front());
    if (!field) {
        return scanner.Take(run);
    }
    // The run's length is the least number of digits: "d" takes one or two, "dd" exactly two. A
    // run of three or more, other than "yyyy", never matches.
    return field == &parts.year ? TakeYear(scanner, run.size(), *field) : scanner.TakeNumber(run.size(), 2, *field);
}

/// Reads the day in any of the orders year-month-day, month-day-year and day-month name-year.
bool TakeDay(Scanner& scanner, CalendarParts& parts) {
    // Gives true even when it skips nothing, so that it can stand in the chains below and
    // "5jan2024" is read as well.
    const auto separator = [&] {
        scanner.SkipAny(" ,./-");
        return true;
    };
    const auto year = [&] { return TakeYear(scanner, scanner.DigitsAhead(), parts.year); };
    const auto monthName = [&] { return scanner.TakeName(kMonthNames, parts.month); };
    const auto month = [&] { return monthName() || scanner.TakeSmallNumber(parts.month); };
    const auto day = [&] { return scanner.TakeSmallNumber(parts.day); };

    // The weekday is read past and not compared with the date.
    if (int weekday = 0; scanner.TakeName(kWeekdayNames, weekday)) {
        separator();
    }
    if (scanner.DigitsAhead() == 4) {
        return year() && separator() && month() && separator() && day();
    }

    // The scanner is only a view, so a copy is enough to go back. In "1/5/2024" the first attempt
    // takes 1 as the day and finds no month name; the second starts over and reads January 5.
    const Scanner start = scanner;
    if (day() && separator() && monthName()) {
        return separator() && year();
    }
    scanner = start;
    return month() && separator() && day() && separator() && year();
}

TimeSpan TakeFractionOfSecond(Scanner& scanner) {
    int64_t ticks = 0;
    int64_t ticksPerDigit = TimeSpan::kTicksPerSecond;
    for (int digit = 0; scanner.TakeNumber(1, 1, digit);) {
        // The digits of ".25" add two tenths and five hundredths of a second. Once the division
        // reaches zero, further digits are consumed but add nothing, so a long fraction cannot
        // overflow.
        ticksPerDigit /= 10;
        ticks += digit * ticksPerDigit;
    }
    return TimeSpan::FromTicks(ticks);
}

bool TakeTime(Scanner& scanner, CalendarParts& parts, TimeSpan& fraction) {
    if (!scanner.TakeSmallNumber(parts.hour)) {
        return false;
    }
    const bool hasMinutes = scanner.Take(":");
    if (hasMinutes && !scanner.TakeSmallNumber(parts.minute)) {
        return false;
    }
    if (scanner.Take(":")) {
        if (!scanner.TakeSmallNumber(parts.second)) {
            return false;
        }
        if (scanner.Take(".")) {
            fraction = TakeFractionOfSecond(scanner);
        }
    }

    scanner.SkipBlanks();
    if (scanner.TakeWord("pm")) {
        // 1 pm becomes 13, while 12 pm stays 12.
        parts.hour += parts.hour < kHoursPerHalfDay ? kHoursPerHalfDay : 0;
        return true;
    }
    if (scanner.TakeWord("am")) {
        // Must be tested before the remainder is taken, which turns 12 am into 0 but would also
        // make 13 am look like 1.
        const bool isMorning = parts.hour <= kHoursPerHalfDay;
        parts.hour %= kHoursPerHalfDay;
        return isMorning;
    }
    // A bare number is no time: "5 pm" and "17:00" pass, "17" does not.
    return hasMinutes;
}

/// Reads "Z", "GMT", "+8", "-0330", "UTC+08:00" or nothing, and gives the zone's lead over universal time.
std::optional<TimeSpan> TakeZone(Scanner& scanner) {
    if (scanner.TakeWord("z")) {
        return TimeSpan();
    }
    if (!scanner.TakeWord("gmt")) {
        scanner.TakeWord("utc");
    }
    const bool isWest = scanner.Take("-");
    if (!isWest && !scanner.Take("+")) {
        // No sign means no offset, which is a valid answer; an empty optional is kept for a
        // malformed one.
        return TimeSpan();
    }

    int hours = 0;
    int minutes = 0;
    if (!scanner.TakeNumber(1, 2, hours) || hours > kMaxZoneHours) {
        return std::nullopt;
    }
    // "-0330" gives 3 hours and then 30 minutes. Without a colon the hours need both digits here,
    // since "+530" would read as 53 hours and be refused.
    const bool hasMinutes = scanner.Take(":") || scanner.DigitsAhead() > 0;
    if (hasMinutes && (!scanner.TakeNumber(2, 2, minutes) || minutes > 59)) {
        return std::nullopt;
    }
    const TimeSpan distance = TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
    return isWest ? -distance : distance;
}

}  // namespace

std::string FormatDate(DateTime date, std::string_view pattern) {
    CalendarParts parts = date.Parts();
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const int* field = FieldOf(parts, run.front())) {
            // The run's length is the least width, padded with zeros: 5 gives "5" for "d" and "05"
            // for "dd", and 11 stays "11" for either.
            text += fmt::format("{:0{}}", ShownValue(run, *field), run.size());
        } else {
            text += run;
        }
    }
    return text;
}

std::string FormatDate(DateTime date) {
    return FormatDate(date, "MM/dd/yyyy HH:mm:ss");
}

std::optional<DateTime> ParseDateExact(std::string_view text, std::string_view pattern, DateKind kind) {
    Scanner scanner(text);
    CalendarParts parts;
    while (!pattern.empty()) {
        // TakeRun shortens the pattern on each pass, which is what ends the loop.
        if (!TakeRunOfPattern(scanner, TakeRun(pattern), parts)) {
            return std::nullopt;
        }
    }
    return scanner.AtEnd() ? DateTime::TryFromParts(parts, kind) : std::nullopt;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    Scanner scanner(text);
    CalendarParts parts;
    scanner.SkipBlanks();
    if (!TakeDay(scanner, parts)) {
        return std::nullopt;
    }

    TimeSpan fraction;
    scanner.SkipAny(" ,");
    // The time may follow a "T" or a blank. With neither a "T" nor a digit ahead, the time fields
    // keep their initial values.
    const bool hasTime = scanner.TakeWord("t") || scanner.DigitsAhead() > 0;
    if (hasTime && !TakeTime(scanner, parts, fraction)) {
        return std::nullopt;
    }

    scanner.SkipBlanks();
    const auto zoneOffset = TakeZone(scanner);
    scanner.SkipBlanks();
    const auto date = DateTime::TryFromParts(parts, DateKind::Universal);
    if (!date || !zoneOffset || !scanner.AtEnd()) {
        return std::nullopt;
    }
    // The zone's lead is subtracted to reach universal time: 10:00+02:00 becomes 08:00. Doing this
    // on the finished date lets it cross into another day.
    return *date + fraction - *zoneOffset;
}

}  // namespace vt
