#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// One run of a player of the computer's, as the game would have uploaded it.
struct ComputerRun {
    size_t player = 0;  ///< in ComputerPlayer::All()
    float result = 0;   ///< seconds
    float length = 0;   ///< seconds of samples
    Bytes run;          ///< the samples
    Bytes car;          ///< the car, in the game's binary form
    Bytes record;       ///< a time-trial room's whole record, in the game's binary form
};

/// The runs that the build has the computer drive, with the game's own driver and simulation (tools/runs): on the
/// roads that RoadIds can name, and in pairs on league races. The server reads them once.
class ComputerRuns {
public:
    /// Two runs of one league race, as the game uploads a race pair, for the betting event: each is a stake.
    using RacePair = Bytes;

    /// The words that name the roads of time-trial rooms, each in a zone of its own.
    static constexpr std::string_view kRoomRoads[] = {"Harbour", "Summit", "Canyon"};
    /// The word whose hash, with "_" and a day's number, lays that day's road of every weekly ranking.
    static constexpr std::string_view kWeekRoad = "Week";

    /// Where the build writes them, in the generated content.
    static std::filesystem::path BuiltFile();
    /// While it lives, every server of the process serves other runs in place of the built ones; its end gives back
    /// those that were served before. GameServer::ServeComputerRuns holds one for as long as its server lives.
    class Serving {
    public:
        explicit Serving(ComputerRuns runs);
        ~Serving();
        Serving(const Serving&) = delete;
        Serving& operator=(const Serving&) = delete;

    private:
        const ComputerRuns* before = nullptr;
    };

    /// The runs that the server serves: those of BuiltFile(), unless a Serving lives. Without the file there are none,
    /// and the groups and rooms have real players only.
    static const ComputerRuns& Served();
    /// Throws ContentError for a file that is not of this form.
    static ComputerRuns Read(const std::filesystem::path& file);
    /// The file's text.
    std::string Write() const;

    /// The runs on a room road.
    std::span<const ComputerRun> OnRoomRoad(std::string_view road) const;
    /// The runs of each day of the weekly ranking in a season, whose races the game's settings give; none for a
    /// season that has no races.
    std::span<const std::vector<ComputerRun>> OfWeek(int64_t season) const;
    /// The race pairs of a tier of stakes; none for a tier without.
    std::span<const RacePair> OfTier(int64_t tier) const;

    std::map<std::string, std::vector<ComputerRun>, std::less<>> rooms;
    std::vector<std::vector<RacePair>> stakes;                 ///< by tier
    std::vector<std::vector<std::vector<ComputerRun>>> weeks;  ///< by the week's races, then by day
    std::map<int64_t, size_t> seasons;                         ///< the races of each season, in `weeks`
};

}  // namespace vt
