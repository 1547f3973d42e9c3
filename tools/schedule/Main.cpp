// Makes the "ScheduleConfig" asset from content/calendar.yaml, by writing out every window of its rotas. A spending
// activity runs once for each id, so a rota of them also writes an activity for each window, from a template, and the
// list of activities that the settings walk.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

/// Calls `write` with the start and end of each window of a rota, and the number of the window.
template <class Write>
void ForEachWindow(const Yaml& rota, DateTime dayZero, DateTime horizon, Write write) {
    DateTime start = dayZero.AddDays(Count(rota, "firstDay", 0));
    for (size_t window = 0; start < horizon; ++window) {
        write(start, start.AddDays(Count(rota, "days", 1)), window);
        start = start.AddDays(Count(rota, "everyDays", 1));
    }
}

std::string WriteRota(const Yaml& rota, DateTime dayZero, DateTime horizon) {
    const std::vector<Yaml>& turns = Entry(rota, "turns").List();
    if (turns.empty()) {
        rota.Fail("a rota has at least one turn");
    }

    std::string windows;
    ForEachWindow(rota, dayZero, horizon, [&](DateTime start, DateTime end, size_t window) {
        windows += WriteWindow(start, end, turns[window % turns.size()]);
    });
    return windows;
}

struct Activities {
    std::string windows;
    std::vector<std::string> names;  ///< in the order of the settings' list
};

/// One asset a window, named and keyed by the rota's name and the window's first day: "Spending_270111".
Activities WriteActivities(const Yaml& calendar, DateTime dayZero, DateTime horizon,
                           const std::filesystem::path& content) {
    Activities activities;
    const Yaml* section = calendar.Find("activities");
    if (section == nullptr) {
        return activities;
    }
    for (const Yaml& first : Entry(*section, "first").List()) {
        activities.names.push_back(first.Scalar());
    }

    for (const Yaml& rota : Entry(*section, "rotas").List()) {
        const std::string& name = Entry(rota, "name").Scalar();
        const std::string& use = Entry(rota, "template").Scalar();
        ForEachWindow(rota, dayZero, horizon, [&](DateTime start, DateTime end, size_t) {
            const std::string id = name + "_" + FormatDate(start, "yyMMdd");
            const std::string key = "events/spending/" + id;
            WriteGeneratedFile(content / "settings" / (key + ".yaml"),
                               fmt::format("use: {}\nwith: {{id: {}}}\n", use, id));
            activities.names.push_back(key);
            activities.windows += fmt::format(R"(    - {{FeaturingStart: "{}", FeaturingEnd: "{}", VIP: {}}})"
                                              "\n",
                                              FormatDate(start, kDatePattern), FormatDate(end, kDatePattern), key);
        });
    }
    return activities;
}

std::string WriteActivityList(const Activities& activities) {
    std::string list = "# Written by the build from content/calendar.yaml.\nGameSettings:\n  ActivityRewardsConfig:\n";
    for (const std::string& name : activities.names) {
        list += "    - " + name + "\n";
    }
    return list;
}

/// Writes the schedule and the spending activities into the generated content folder.
void WriteContent(const Yaml& calendar, const std::filesystem::path& content) {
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
    const Activities activities = WriteActivities(calendar, *dayZero, horizon, content);
    WriteGeneratedFile(content / "settings/progress/ScheduleConfig.yaml", schedule + activities.windows);
    WriteGeneratedFile(content / "tuning/spending_activities.yaml", WriteActivityList(activities));
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: make-schedule CONTENT-FOLDER CALENDAR.yaml\n");
        return EXIT_FAILURE;
    }

    try {
        vt::WriteContent(vt::Yaml::Load(argv[2]), argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
