/*
 * Checks the sound files by their decoded samples: every key under sounds/ for loudness, headroom
 * and a smooth join of its ends, and one sound for its pitch.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/Sound.h"
#include "platform/audio/Wave.h"
#include "platform/scene/content/Content.h"
#include "tests/support/EngineTest.h"

namespace vt {

using Sounds = EngineTest;

TEST_F(Sounds, AreAudibleUnclippedAndFreeOfClicksAtTheirEnds) {
    const std::vector<std::string> keys = Content::Keys("sounds/");
    ASSERT_FALSE(keys.empty());

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const std::vector<int16_t> samples = Wave::Decode(AsBytes(Content::ReadBytes(key)));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest - lowest, 6000);
        // As an int, the negated lowest sample can't overflow, even at -32768.
        EXPECT_LT(std::max<int>(highest, -lowest), 26000);

        // From the last sample to the first is a step like its neighbours: in a loop, and trivially between silences.
        int usualStep = 50;
        for (int i = 1; i < 100; ++i) {
            usualStep = std::max(usualStep, std::abs(samples.end()[-i] - samples.end()[-i - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * usualStep);
    }
}

TEST_F(Sounds, AreInTune) {
    const std::vector<int16_t> samples = Assets::Load<Sound>("CountdownOne")->ReadSamples();
    int cycles = 0;
    // Each rise through zero is one cycle, so a fifth of a second of 587.33 Hz holds about 117.5;
    // counts from 116 to 118 pass.
    for (int i = 1; i < Wave::kSampleRate / 5; ++i) {
        cycles += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(cycles, 587.33 / 5, 1.5);  // D5
}

}  // namespace vt
