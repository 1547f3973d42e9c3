// Makes the "ScheduleConfig" asset from content/calendar.yaml, by writing out every window of its rotas.

#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "platform/core/date/DateText.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/core/yaml/Yaml.h"
#include "tools/GeneratedFile.h"

namespace vt {
namespace {

constexpr std::string_view kDatePattern = "yyyy/M/d H:m:s";

const Yaml& Entry(const Yaml& map, std::string_view key) {
    const Yaml* entry = map.Find(key);
    if (entry == nullptr) {
        map.Fail(fmt::format("{} is missing", key));
    }
    return *entry;
}

int Count(const Yaml& map, std::string_view key, int least) {
    const Yaml& entry = Entry(map, key);
    const std::optional<int> count = ParseNumber<int>(entry.Scalar());
    if (!count || *count < least) {
        entry.Fail(fmt::format("{} is a whole number from {} up", key, least));
    }
    return *count;
}

std::string WriteWindow(DateTime start, DateTime end, const Yaml& turn) {
    std::string line = fmt::format(R"(    - {{FeaturingStart: "{}", FeaturingEnd: "{}")",
                                   FormatDate(start, kDatePattern), FormatDate(end, kDatePattern));
    for (const Yaml& field : turn.Map()) {
        line += fmt::format(", {}: {}", field.key, field.Scalar());
    }
    return line + "}\n";
}

std::string WriteRota(const Yaml& rota, DateTime dayZero, DateTime horizon) {
    const std::vector<Yaml>& turns = Entry(rota, "turns").List();
    if (turns.empty()) {
        rota.Fail("a rota has at least one turn");
    }

    std::string windows;
    DateTime start = dayZero.AddDays(Count(rota, "firstDay", 0));
    for (size_t turn = 0; start < horizon; ++turn) {
        windows += WriteWindow(start, start.AddDays(Count(rota, "days", 1)), turns[turn % turns.size()]);
        start = start.AddDays(Count(rota, "everyDays", 1));
    }
    return windows;
}

std::string WriteSchedule(const Yaml& calendar) {
    const Yaml& from = Entry(calendar, "from");
    const std::optional<DateTime> dayZero = ParseDate(from.Scalar());
    if (!dayZero) {
        from.Fail("this is not a date");
    }
    const DateTime horizon = WallClock::UtcNow().AddYears(Count(calendar, "yearsAhead", 1));

    std::string schedule = "ScheduleConfig:\n  Schedule:\n";
    for (const Yaml& rota : Entry(calendar, "rotas").List()) {
        schedule += WriteRota(rota, *dayZero, horizon);
    }
    return schedule;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: make-schedule ASSET CALENDAR.yaml\n");
        return EXIT_FAILURE;
    }

    try {
        vt::WriteGeneratedFile(argv[1], vt::WriteSchedule(vt::Yaml::Load(argv[2])));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
