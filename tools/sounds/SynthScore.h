#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/sounds/SynthPatch.h"

namespace vt {

using SynthPatches = std::map<std::string, SynthPatch>;

/// What one instrument plays.
struct SynthPart {
    std::string patch;
    /// Separated by spaces: a note such as F#4 or Bb2, a number of hertz, a chord such as C4+E4, "-" to hold what came
    /// before, or "." to rest. A "|" is only for the eye.
    std::string notes;
    float gain = 1;
    int stepsEach = 1;  ///< of every entry of `notes`
    int from = 0;       ///< the step at which it comes in
    float echo = 0;     ///< the strength of its first echo
};

/// A sound or a piece of music.
struct SynthScore {
    std::vector<SynthPart> parts;
    float step = 0.1f;  ///< seconds
    int echoSteps = 1;
    /// Makes a loop of this many steps. Each part repeats to fill it, and what rings past the end is heard at the
    /// start.
    int loopSteps = 0;
    float peak = 0.5f;  ///< of the loudest sample, where 1 is full scale

    /// Throws std::invalid_argument for an unknown patch or note, and for silence.
    std::vector<int16_t> Render(const SynthPatches& patches) const;
};

}  // namespace vt
