#pragma once

#include <vector>

namespace vt {

/// An instrument: a tone and some noise, through a filter and an envelope. Times are in seconds.
struct SynthPatch {
    std::vector<float> harmonics{1};  ///< the strength of each, from the fundamental up
    float noise = 0;                  ///< its share; the tone has the rest
    float detune = 0;                 ///< semitones to a second copy of the tone, which thickens it

    float chimeRatio = 0;  ///< of a second frequency that bends the tone, which makes it metallic
    float chime = 0;       ///< how far, in cycles; it dies away with `decay`

    float sweep = 0;  ///< semitones from the note at which it sets out
    float sweepTime = 0.05f;
    float vibrato = 0;   ///< semitones
    float tremolo = 0;   ///< share of the volume
    float wobbleHz = 6;  ///< of both

    float attack = 0.003f;
    float decay = 0.2f;  ///< until a third of the way to `sustain` is left
    float sustain = 0;
    float release = 0.05f;

    float cutoffHz = 9000;
    float cutoffSweep = 0;  ///< octaves from the cutoff at which the filter sets out; it follows `sweepTime`
    float resonance = 0.7f;
    bool bandPass = false;  ///< in place of a low pass

    /// One note, held for `seconds` and then released.
    std::vector<float> Render(float hertz, float seconds) const;
};

}  // namespace vt
