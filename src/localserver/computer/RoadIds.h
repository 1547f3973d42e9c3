#pragma once

#include <string>
#include <string_view>

namespace vt {

/// The game lays the road of a time-trial room, and of each day of a weekly ranking, from a hash of an id that this
/// server hands out. The computer's players have runs on a few roads only, each known by a word, so the server ends
/// every such id in letters that bring the hash back to that word's: the id and the word hash alike, and so do both
/// with the same text appended. Ids stay unique, since the start of each is.
class RoadIds {
public:
    /// `prefix` and fourteen small letters and digits. Both texts must be ASCII.
    static std::string Steer(std::string_view prefix, std::string_view road);

    /// The game's hash of an id, as it seeds the road.
    static int32_t Seed(std::string_view id);
};

}  // namespace vt
