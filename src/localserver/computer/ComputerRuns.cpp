/*
 * Loads, writes and looks up the computer's recorded runs. Read turns the YAML file into rooms,
 * weeks and stakes, and Write gives the same form back. Served hands out the built file's runs, or
 * those of a living Serving, through an atomic pointer that readers load without a lock. The
 * lookups return views into the set they are called on, so that set must stay alive and unchanged
 * while they are used.
 */
#include "localserver/computer/ComputerRuns.h"

#include <atomic>
#include <deque>
#include <mutex>

#include <fmt/format.h>

#include "localserver/computer/ComputerPlayers.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/core/yaml/Yaml.h"
#include "platform/scene/content/Content.h"

// The file is YAML:
//
//   rooms:
//     Harbour:
//       - {player: 3, result: 61.2, length: 61.1, record: BASE64}
//   weeks:
//     - seasons: [2649, 2653]
//       days:
//         - - {player: 1, result: 40.5, length: 40.4, run: BASE64, car: BASE64}
//   stakes:
//     - [BASE64, BASE64]

namespace vt {
namespace {

constexpr std::string_view kFile = "computer/runs.yaml";

// A server's threads may still read runs that have since been replaced, so every set that was served lives on.
std::mutex usedMutex;
// A deque leaves its earlier elements where they are when one is added at the end; a vector could
// move them away from the pointers already handed out.
std::deque<ComputerRuns> allUsed;
// Null stands for the built runs.
std::atomic<const ComputerRuns*> used = nullptr;

template <class T>
T Number(const Yaml& yaml) {
    const std::optional<T> number = ParseNumber<T>(yaml.Scalar());
    if (!number) {
        yaml.Fail("not a number");
    }
    return *number;
}

Bytes BytesOf(const Yaml* yaml) {
    // A missing field becomes empty bytes, and WriteRun leaves empty bytes out, so the two agree.
    return yaml ? FromBase64(yaml->Scalar()) : Bytes();
}

ComputerRun ReadRun(const Yaml& entry) {
    ComputerRun run;
    // Checked up front, because the lines below dereference these fields without looking.
    for (const char* needed : {"player", "result", "length"}) {
        if (!entry.Find(needed)) {
            entry.Fail(fmt::format("a run without its {}", needed));
        }
    }
    run.player = Number<size_t>(*entry.Find("player"));
    // With 22 players in the table, 21 is the highest that passes. Later code can then use the
    // number as an index into the table.
    if (run.player >= ComputerPlayer::All().size()) {
        entry.Fail("no such player of the computer's");
    }
    run.result = Number<float>(*entry.Find("result"));
    run.length = Number<float>(*entry.Find("length"));
    run.run = BytesOf(entry.Find("run"));
    run.car = BytesOf(entry.Find("car"));
    run.record = BytesOf(entry.Find("record"));
    return run;
}

std::vector<ComputerRun> ReadRuns(const Yaml& list) {
    std::vector<ComputerRun> runs;
    for (const Yaml& entry : list.List()) {
        runs.push_back(ReadRun(entry));
    }
    return runs;
}

std::string WriteRun(const ComputerRun& run, std::string_view indent) {
    // Doubled braces print single ones. Player 3 with result 61.2, length 61.1 and no bytes gives
    // {player: 3, result: 61.2, length: 61.1} after the indent. Floats are printed with the fewest
    // digits that read back as the same value.
    std::string text = fmt::format("{{player: {}, result: {}, length: {}", run.player, run.result, run.length);
    for (const auto& [name, bytes] : {std::pair{"run", &run.run}, {"car", &run.car}, {"record", &run.record}}) {
        if (!bytes->empty()) {
            text += fmt::format(", {}: \"{}\"", name, ToBase64(*bytes));
        }
    }
    return fmt::format("{}{}}}\n", indent, text);
}

}  // namespace

std::filesystem::path ComputerRuns::BuiltFile() {
    return Content::GeneratedFolder() / kFile;
}

const ComputerRuns& ComputerRuns::Served() {
    // The file is read at the first call and kept for the life of the process, so a later change
    // to it goes unnoticed. If Read throws, the next call tries again. This happens even while a
    // Serving lives.
    static const ComputerRuns built = [] {
        const std::filesystem::path file = BuiltFile();
        return std::filesystem::exists(file) ? Read(file) : ComputerRuns();
    }();
    const ComputerRuns* given = used.load();
    return given ? *given : built;
}

ComputerRuns::Serving::Serving(ComputerRuns runs) {
    const std::scoped_lock lock(usedMutex);
    // The set is stored before its address is published, so a reader never meets a half-built one.
    // It stays in memory after this Serving ends.
    before = used.exchange(&allUsed.emplace_back(std::move(runs)));
}

ComputerRuns::Serving::~Serving() {
    const std::scoped_lock lock(usedMutex);
    // Servings must end in the reverse order of their start. If A starts, then B, and A ends
    // first, the built runs return while B still lives, and B's end then brings A's runs back.
    used = before;
}

ComputerRuns ComputerRuns::Read(const std::filesystem::path& file) {
    const Yaml document = Yaml::Load(file);
    ComputerRuns runs;
    // A section that is absent leaves its part empty and is no error.
    if (const Yaml* rooms = document.Find("rooms")) {
        for (const Yaml& road : rooms->Map()) {
            runs.rooms[road.key] = ReadRuns(road);
        }
    }
    if (const Yaml* weeks = document.Find("weeks")) {
        for (const Yaml& week : weeks->List()) {
            const Yaml* seasons = week.Find("seasons");
            const Yaml* days = week.Find("days");
            if (!seasons || !days) {
                week.Fail("a week without its seasons and days");
            }
            for (const Yaml& season : seasons->List()) {
                // Takes the index that this week is about to get, so it must come before
                // emplace_back. For the first week, seasons 2649 and 2653 both map to 0; for the
                // second week, its seasons map to 1.
                runs.seasons[Number<int64_t>(season)] = runs.weeks.size();
            }
            std::vector<std::vector<ComputerRun>>& byDay = runs.weeks.emplace_back();
            for (const Yaml& day : days->List()) {
                byDay.push_back(ReadRuns(day));
            }
        }
    }
    if (const Yaml* stakes = document.Find("stakes")) {
        for (const Yaml& tier : stakes->List()) {
            // Tiers carry no number in the file: their order is what OfTier looks up.
            std::vector<RacePair>& pairs = runs.stakes.emplace_back();
            for (const Yaml& pair : tier.List()) {
                pairs.push_back(FromBase64(pair.Scalar()));
            }
        }
    }
    return runs;
}

std::string ComputerRuns::Write() const {
    std::string text = "# The computer's runs, which the build drives. Changing a road spoils them.\nrooms:\n";
    for (const auto& [road, runs] : rooms) {
        text += fmt::format("  {}:\n", road);
        for (const ComputerRun& run : runs) {
            text += WriteRun(run, "    - ");
        }
    }

    text += "weeks:\n";
    for (size_t week = 0; week < weeks.size(); ++week) {
        std::vector<int64_t> ofWeek;
        // The map leads from season to week, so each week searches it for its own seasons. A
        // season whose index lies past the weeks is not written.
        for (const auto& [season, races] : seasons) {
            if (races == week) {
                ofWeek.push_back(season);
            }
        }
        text += fmt::format("  - seasons: [{}]\n    days:\n", fmt::join(ofWeek, ", "));
        for (const std::vector<ComputerRun>& day : weeks[week]) {
            // Each day gets a dash of its own, since a day is known by its position alone.
            text += "      -\n";
            for (const ComputerRun& run : day) {
                text += WriteRun(run, "        - ");
            }
        }
    }

    text += "stakes:\n";
    for (const std::vector<RacePair>& tier : stakes) {
        text += "  -\n";
        for (const RacePair& pair : tier) {
            text += fmt::format("    - \"{}\"\n", ToBase64(pair));
        }
    }
    return text;
}

std::span<const ComputerRun> ComputerRuns::OnRoomRoad(std::string_view road) const {
    const auto found = rooms.find(road);
    // Naming the empty span makes the whole expression a span, so the found vector is viewed and
    // not copied.
    return found == rooms.end() ? std::span<const ComputerRun>() : found->second;
}

std::span<const std::vector<ComputerRun>> ComputerRuns::OfWeek(int64_t season) const {
    const auto found = seasons.find(season);
    // The maps are public and can be filled by hand, so the index is checked as well as the
    // season.
    return found == seasons.end() || found->second >= weeks.size() ? std::span<const std::vector<ComputerRun>>()
                                                                   : weeks[found->second];
}

}  // namespace vt

namespace vt {

std::span<const ComputerRuns::RacePair> ComputerRuns::OfTier(int64_t tier) const {
    // The signed size keeps the comparison signed. With two tiers, 0 and 1 find pairs, while -1
    // and 2 give an empty span.
    return tier >= 0 && tier < std::ssize(stakes) ? std::span<const RacePair>(stakes[tier])
                                                  : std::span<const RacePair>();
}

}  // namespace vt
