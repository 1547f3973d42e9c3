/*
 * Mixes a score down to 16-bit samples. Render walks the parts, and a Tape adds the notes of each,
 * with their echoes, to one float buffer that they share. Master scales that buffer once
 * everything is on it, because the loudest sample is not known before. The gains of the parts
 * therefore set their balance, while the level of the result comes from the score's peak.
 */
#include "tools/sounds/SynthScore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/audio/Wave.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

constexpr int kEchoCount = 3;
constexpr std::string_view kOctave = "C.D.EF.G.A.B";
constexpr int kOctaveSemitones = kOctave.size();
constexpr float kC0Hz = 16.3516f;

// The place of the letter in kOctave is its semitone above C, and the exponent counts octaves: A4
// is 4 + 9 / 12 = 4.75, which gives 440 Hz. An accidental may cross the octave, so Cb4 sounds as
// B3.
float HertzOf(const std::string& note) {
    if (note.find_first_not_of("0123456789.") == std::string::npos) {
        return std::stof(note);
    }

    const size_t letter = kOctave.find(note.front());
    const std::string accidental = note.substr(1, note.size() - 2);
    const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
    const int octave = note.back() - '0';
    if (letter == std::string_view::npos || (shift == 0 && !accidental.empty()) || octave < 0 || octave > 9) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", note));
    }
    return kC0Hz * std::exp2(static_cast<float>(octave) + (static_cast<float>(letter) + shift) / kOctaveSemitones);
}

/// The samples of a score, as its parts are laid down one over another.
class Tape {
public:
    explicit Tape(const SynthScore& score) : score(score), samples(SampleAt(score.loopSteps)) {}

    void Record(const SynthPart& part, const SynthPatch& patch) {
        std::vector<std::string> entries = Split(part.notes, " ", EmptyPieces::Drop);
        std::erase(entries, "|");
        if (entries.empty() || part.stepsEach < 1) {
            throw std::invalid_argument(fmt::format("the part for \"{}\" plays nothing", part.patch));
        }

        // A loop repeats the entries for as long as a whole one fits: 32 steps, entered at step 4
        // with 4 steps each, leave room for 7.
        const int count = IsLoop() ? (score.loopSteps - part.from) / part.stepsEach : std::ssize(entries);
        const auto entryAt = [&](int index) -> const std::string& { return entries[index % entries.size()]; };
        std::map<std::pair<std::string, int>, std::vector<float>> rendered;

        for (int index = 0, held = 1; index < count; index += held) {
            // Counts the entry and each "-" after it, so "C4 - - E4" holds C4 for three entries
            // and goes on at E4. In a loop the search runs on into the next repeat.
            for (held = 1; index + held < count && entryAt(index + held) == "-";) {
                ++held;
            }
            if (entryAt(index) == ".") {
                continue;
            }
            for (const std::string& note : Split(entryAt(index), "+")) {
                std::vector<float>& sound = rendered[{note, held}];
                if (sound.empty()) {
                    sound = patch.Render(HertzOf(note), static_cast<float>(held * part.stepsEach) * score.step);
                }
                AddWithEchoes(sound, part.from + index * part.stepsEach, part);
            }
        }
    }

    std::vector<int16_t> Master() const {
        float loudest = 0;
        for (const float sample : samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
        if (loudest == 0) {
            throw std::invalid_argument("the score is silent");
        }

        // With a peak of 0.5 and a loudest sample of 2 the scale is 8191.75, and that sample
        // becomes 16384.
        const float scale = Clamp01(score.peak) * std::numeric_limits<int16_t>::max() / loudest;
        std::vector<int16_t> mastered(samples.size());
        std::ranges::transform(samples, mastered.begin(), [&](float sample) { return std::lround(sample * scale); });
        return mastered;
    }

private:
    bool IsLoop() const { return score.loopSteps > 0; }
    size_t SampleAt(int step) const { return std::lround(static_cast<double>(score.step) * step * Wave::kSampleRate); }

    // Echo 0 is the sound itself. With a gain of 1 and an echo of 0.5 the four passes add it at 1,
    // 0.5, 0.25 and 0.125; with an echo of 0 the loop ends after the first.
    void AddWithEchoes(const std::vector<float>& sound, int step, const SynthPart& part) {
        float gain = part.gain;
        for (int echo = 0; echo <= kEchoCount && gain > 0; ++echo, gain *= part.echo) {
            size_t place = SampleAt(step + echo * score.echoSteps);
            if (!IsLoop()) {
                samples.resize(std::max(samples.size(), place + sound.size()));
            }
            for (const float sample : sound) {
                // Only a loop wraps here, since otherwise the buffer has just grown to hold the
                // whole sound.
                samples[place++ % samples.size()] += gain * sample;
            }
        }
    }

    // Declared before the samples, because their size is worked out from it.
    const SynthScore& score;
    std::vector<float> samples;
};

}  // namespace

VT_RECORD(SynthPart, patch, notes, gain, stepsEach, from, echo);
VT_RECORD(SynthScore, parts, step, echoSteps, loopSteps, peak);

std::vector<int16_t> SynthScore::Render(const SynthPatches& patches) const {
    Tape tape(*this);
    for (const SynthPart& part : parts) {
        const auto patch = patches.find(part.patch);
        if (patch == patches.end()) {
            throw std::invalid_argument(fmt::format("there is no patch \"{}\"", part.patch));
        }
        tape.Record(part, patch->second);
    }
    return tape.Master();
}

}  // namespace vt
