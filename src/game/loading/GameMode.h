#pragma once

#include <cstdint>

namespace vt {

/// The kind of race that a race scene runs.
enum class GameMode : int32_t {
    NORMAL,          ///< a league race
    _REMOVED,        ///< keeps the numbers of the later modes
    TUTORIAL,        ///< the first race of a new player
    RACEREPLAY,      ///< watching a recorded race
    VSCHALLENGE,     ///< a time-trial room
    DAILYCHALLENGE,  ///< the daily stars race
    SOLOTIME,        ///< a solo stage scored by time
    SOLOSTYLE,       ///< a solo stage scored by style
    SOLOBOWLING,     ///< a solo stage scored by knocked pins
    VELORANK,        ///< a day of the weekly ranking
    DEADLINE,        ///< a stage of the big event
};

}  // namespace vt
