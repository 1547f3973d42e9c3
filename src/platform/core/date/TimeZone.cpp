/*
 * Keeps one process-wide ICU time zone and answers how far local time is ahead of universal time
 * at a given date. The Use functions swap the zone, and OffsetAt reads it, both under the same
 * mutex. An empty zone means the machine's, which the next lookup detects and keeps until the zone
 * is replaced.
 */
#include "platform/core/date/TimeZone.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/simpletz.h>

namespace vt {
namespace {

std::mutex zoneMutex;
std::unique_ptr<icu::TimeZone> zone;  ///< empty until the machine's zone is first needed

void Use(std::unique_ptr<icu::TimeZone> newZone) {
    const std::lock_guard lock(zoneMutex);
    zone = std::move(newZone);
}

TimeSpan OffsetAt(DateTime date, bool isLocal) {
    // Held through the ICU call as well, because Use destroys the old zone when it stores a new
    // one.
    const std::lock_guard lock(zoneMutex);
    if (!zone) {
        zone.reset(icu::TimeZone::detectHostTimeZone());
    }

    // Offsets change on whole seconds, and a double would round the last ticks before a change across it.
    const int64_t ticksIntoSecond = date.Ticks() % TimeSpan::kTicksPerSecond;
    const TimeSpan sinceEpoch = date - TimeSpan::FromTicks(ticksIntoSecond) - DateTime::UnixEpoch();

    int32_t standardMilliseconds = 0;
    int32_t summerMilliseconds = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(sinceEpoch.TotalMilliseconds(), isLocal, standardMilliseconds, summerMilliseconds, status);
    return TimeSpan::FromMilliseconds(standardMilliseconds + summerMilliseconds);
}

}  // namespace

void TimeZone::UseSystem() {
    Use(nullptr);
}

void TimeZone::UseNamed(std::string_view name) {
    std::unique_ptr<icu::TimeZone> named(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU answers an unrecognised name with its unknown zone rather than with null. The check
    // comes before Use, so a refused name leaves the current zone in place.
    if (*named == icu::TimeZone::getUnknown()) {
        throw std::invalid_argument(fmt::format("There is no time zone \"{}\"", name));
    }
    Use(std::move(named));
}

void TimeZone::UseFixed(TimeSpan aheadOfUniversal) {
    // Days() cuts towards zero, so this holds for both signs: -23:59 passes and -24:00 is refused.
    // What passes is under 86,400,000 ms, which fits the int32_t below.
    if (aheadOfUniversal.Days() != 0) {
        throw std::invalid_argument("A time zone is less than a day from universal time");
    }
    Use(std::make_unique<icu::SimpleTimeZone>(static_cast<int32_t>(aheadOfUniversal.TotalMilliseconds()), u"Fixed"));
}

TimeSpan TimeZone::OffsetAtUniversal(DateTime universal) {
    return OffsetAt(universal, /*isLocal=*/false);
}

TimeSpan TimeZone::OffsetAtLocal(DateTime local) {
    return OffsetAt(local, /*isLocal=*/true);
}

}  // namespace vt
