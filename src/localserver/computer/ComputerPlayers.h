#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vt {

/// A player of the computer's, so that a new server's boards, groups and rooms are not empty. Their ids cannot be
/// taken over, since their tokens are random and confirmed.
struct ComputerPlayer {
    const char* name;
    const char* plate;
    int64_t trophies;
    const char* country;
    int64_t car;
    int64_t level;

    static std::span<const ComputerPlayer> All();
    /// The account id of the player at `index` of All().
    static std::string IdOf(size_t index);
};

}  // namespace vt
