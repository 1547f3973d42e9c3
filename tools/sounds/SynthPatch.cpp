/*
 * Renders one note of a patch into samples: two readings of a precomputed cycle are averaged,
 * mixed with noise, filtered and scaled by an envelope. The phase and the filter's state carry
 * over from one sample to the next, so samples must be made in order. Both start afresh in each
 * call to Render.
 */
#include "tools/sounds/SynthPatch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/Wave.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/RandomGenerator.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

constexpr float kRate = Wave::kSampleRate;
constexpr float kHighestHz = 0.45f * kRate;
constexpr float kOctaveSemitones = 12;

// Whole cycles are dropped while still in double, so a phase that has grown large keeps its
// precision as a float.
float SineOfCycles(double cycles) {
    return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

/// One cycle of a tone, without the harmonics that the sample rate cannot carry.
class Cycle {
public:
    // The first harmonic is the tone itself. At a tenth of the sample rate, orders 1 to 4 are kept
    // and the fifth, at 0.5, is left out.
    Cycle(const std::vector<float>& harmonics, float hertz) {
        for (size_t order = 1; order <= harmonics.size() && static_cast<float>(order) * hertz < kHighestHz; ++order) {
            for (size_t i = 0; i < points.size(); ++i) {
                points[i] += harmonics[order - 1] * SineOfCycles(static_cast<double>(i * order) / kLength);
            }
        }
    }

    // Negative cycles wrap too: -0.25 reads place 768 of 1024. The extra last point closes the
    // cycle, so index + 1 is valid even at 1023.
    float At(double cycles) const {
        const double place = (cycles - std::floor(cycles)) * kLength;
        const size_t index = std::min(static_cast<size_t>(place), kLength - 1);
        return LerpUnclamped(points[index], points[index + 1], static_cast<float>(place - static_cast<double>(index)));
    }

private:
    static constexpr size_t kLength = 1024;
    std::array<float, kLength + 1> points{};
};

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    float Pass(float input, float cutoffHz, const SynthPatch& patch) {
        const float gain = std::tan(kPi * std::min(cutoffHz, kHighestHz) / kRate);
        // Solves for the new band value with this sample's low already taken into account; a
        // higher resonance means less damping.
        const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / patch.resonance));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return patch.bandPass ? band : low;
    }

private:
    float bandState = 0;
    float lowState = 0;
};

}  // namespace

VT_RECORD(SynthPatch, harmonics, noise, detune, chimeRatio, chime, sweep, sweepTime, vibrato, tremolo, wobbleHz, attack,
          decay, sustain, release, cutoffHz, cutoffSweep, resonance, bandPass);

std::vector<float> SynthPatch::Render(float hertz, float seconds) const {
    const Cycle cycle(harmonics, hertz);
    // Detune is in semitones, so 12 gives a ratio of 2.
    const double detuneRatio = std::exp2(detune / kOctaveSemitones);
    RandomGenerator random;
    Filter filter;
    double phase = 0;

    // The release comes after the note's seconds, not out of them.
    std::vector<float> samples(static_cast<size_t>((seconds + release) * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float sweepLeft = std::exp(-time / sweepTime);
        const float decayLeft = std::exp(-time / decay);
        const float wobble = SineOfCycles(time * wobbleHz);

        const double bent = phase + chime * decayLeft * SineOfCycles(phase * chimeRatio);
        const float tone = (cycle.At(bent) + cycle.At(bent * detuneRatio)) / 2;
        // The phase is summed step by step because the pitch moves; multiplying time by the
        // current pitch would make it jump.
        phase += hertz * std::exp2((sweep * sweepLeft + vibrato * wobble) / kOctaveSemitones) / kRate;

        // Attack and release are straight, so that when they are equal a looped note fades into itself without a dip.
        const float gate = Clamp01(time / attack) * Clamp01(1 - (time - seconds) / release);
        // Falls from 1 towards sustain: with a sustain of 0.5, it is about 0.68 after one decay
        // time.
        const float level = gate * Lerp(sustain, 1, decayLeft) * (1 + tremolo * wobble);
        const float raw = Lerp(tone, random.Float(-1, 1), noise);
        // The level is applied after the filter, so the filter's ringing fades out with the gate.
        samples[i] = level * filter.Pass(raw, cutoffHz * std::exp2(cutoffSweep * sweepLeft), *this);
    }
    return samples;
}

}  // namespace vt
