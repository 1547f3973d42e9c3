/*
 * Checks particle emitters by their numbers first and by their pixels at the end. A text of fields
 * becomes an emitter on a spawned node. A test then moves time on, either by hand through Advance
 * or by running whole frames, and compares the live particles with values that can be worked out
 * on paper. The last test draws two emitters to a picture and counts the draw calls that they
 * cost.
 */
#include "platform/core/random/Random.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

class ParticleEffects : public EngineTest {
protected:
    // In the format string, doubled braces stand for literal ones, so "rate: 8" becomes
    // "ParticleEmitter: {rate: 8}" before it is spawned.
    static Ref<ParticleEmitter> Emitter(std::string_view fields) {
        return Spawn(fmt::format("ParticleEmitter: {{{}}}", fields))->Get<ParticleEmitter>();
    }
};

TEST_F(ParticleEffects, AreBornByRateAndBurstAndDieOfAge) {
    struct Case {
        const char* fields;
        size_t afterThreeSeconds;
    };
    for (const auto [fields, expected] : {
             // The counts follow from three seconds of births less deaths. A rate of 8 gives 8 * 3
             // = 24, and a quarter of it gives 6. With a lifetime of 0.95 the survivors are those
             // aged 0, 0.125 and so on up to 0.875, which makes 8. Without looping, births end
             // after 2 seconds at 16. The bursts bring 5 + 2 = 7 a round, so three rounds give 21
             // and a single one gives 7.
             Case{"rate: 8, lifetime: 9", 24},
             Case{"rate: 8, lifetime: 9, rateScale: 0.25", 6},
             Case{"rate: 8, lifetime: 0.95", 8},
             Case{"rate: 8, lifetime: 9, loop: false, duration: 2", 16},
             Case{"rate: 800, lifetime: 9, maxParticles: 50", 50},
             Case{"rate: 8, emitting: false", 0},
             Case{"rate: 8, autoplay: false", 0},
             Case{"bursts: [5, [2, 0.5]], lifetime: 9", 21},
             Case{"bursts: [5, [2, 0.5]], lifetime: 9, loop: false", 7},
         }) {
        const Ref<ParticleEmitter> emitter = Emitter(fields);
        // A sixteenth is exact in binary, so 48 steps add up to 3 seconds with no rounding that
        // could push a birth or a death over the edge.
        for (int i = 0; i < 48; ++i) {
            emitter->Advance(1.f / 16);
        }
        EXPECT_EQ(emitter->Particles().size(), expected) << fields;
    }
}

TEST_F(ParticleEffects, FlyFallAndFadeAsTheyAge) {
    const Ref<ParticleEmitter> emitter = Emitter(R"(
        shape: {angle: 0}, lifetime: 2, speed: 8, speedScale: 0.5, gravity: 10, size: 2, spin: 90,
        sizeOverLife: [[0, 1], [1, 3]], color: "#ff0000", colorOverLife: [[0, "#ffffff"], [1, "#ffffff00"]])");
    // One particle aged 1 of 2 seconds is halfway along both curves. It flies 8 * 0.5 = 4 along z
    // and falls 10 / 2 = 5. Its size is 2 times the middle of 1 and 3, which is 4, and its alpha
    // is half of the way from 1 to 0.
    emitter->Emit(1);
    emitter->Advance(1);
    const Particle particle = emitter->Particles().front();
    EXPECT_TRUE(Near(particle.position, {0, -5, 4}));
    EXPECT_TRUE(Near(particle.color, {1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(particle.size, 4);
    EXPECT_FLOAT_EQ(particle.rotation, 90);

    // With a drag of 1, a second takes it 0.632 of the way to a steady fall at 10 m/s.
    emitter->drag = 1;
    // A step of no time leaves the age at 1 second, yet the position must now be that of a
    // particle slowed since its birth: 4 * 0.632 = 2.528 along z and 10 * (1 - 0.632) = 3.679
    // down. That holds if the path is worked out from the age, not summed up step by step.
    emitter->Advance(0);
    EXPECT_TRUE(Near(emitter->Particles().front().position, {0, -3.679f, 2.528f}, 0.01f));
}

TEST_F(ParticleEffects, AMovingNodeLeavesAnEvenTrailOrTakesLocalOnesAlong) {
    const Ref<ParticleEmitter> trail = Emitter("ratePerMetre: 1, speed: 0");
    const Ref<ParticleEmitter> halo = Emitter("bursts: [1], speed: 0, space: Local");
    // The burst has to happen before the move. A local particle born afterwards would also sit at
    // the node's origin and prove nothing about being taken along.
    RunFrames();
    trail->GetNode().SetPosition({4, 0, 0});
    halo->GetNode().SetPosition({4, 0, 0});
    RunFrames();

    // Four metres at one particle a metre give births at x = 1, 2, 3 and 4, although the node
    // jumped there in one go. Index 1 is therefore the one at x = 2, as a speed of 0 leaves it
    // where it was born.
    ASSERT_EQ(trail->Particles().size(), 4u);
    EXPECT_TRUE(Near(trail->Particles()[1].position, {2, 0, 0}));
    EXPECT_TRUE(Near(halo->Particles()[0].position, {}));
    EXPECT_TRUE(Near(halo->WorldBounds().center, {4, 0, 0}));
}

TEST_F(ParticleEffects, ASeedRepeatsAnEffectAndTheGamesOwnDrawsAreLeftAlone) {
    Random::Seed(3);
    // Draws the number that follows the seed, then seeds again, so that the same number must come
    // up at the end unless an emitter has taken a draw from the shared generator.
    const float nextDraw = Random::Fraction();
    Random::Seed(3);

    const Ref<ParticleEmitter> top = Emitter("bursts: [1], shape: Sphere");
    const Ref<ParticleEmitter> seeded = Emitter("bursts: [1], shape: Sphere, seed: 7");
    seeded->GetNode().SetParent(top->GetNode());
    // Only the parent is told to stop, clear, play and advance. The child has its one particle
    // each time because these calls reach the emitters below it too.
    const auto replay = [&] {
        top->Stop();
        top->Clear();
        top->Play();
        top->Advance(0.5f);
        RunFrames();
        EXPECT_EQ(seeded->Particles().size(), 1u);
        return std::pair(top->Particles()[0].position, seeded->Particles()[0].position);
    };

    const auto first = replay();
    const auto second = replay();
    EXPECT_NE(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    EXPECT_NEAR(glm::length(second.second), 0.5f, 1e-4f) << "frames must not advance it a second time";
    EXPECT_EQ(Random::Fraction(), nextDraw);
}

using ParticleDrawing = GraphicsTest;

TEST_F(ParticleDrawing, SmokeAndSparksTakeOneCallEach) {
    // Gravity pulls towards -y, so the smoke's negative value makes it rise.
    const Ref<Node> scene = Spawn(R"(
        children:
          - {name: Camera, position: [0, 3, -10], Camera: {clear: Color, background: "#202838"}}
          - name: Smoke
            position: [0, 1.5, 0]
            rotation: [-90, 0, 0]
            ParticleEmitter: {rate: 30, shape: [Cone, 0.2, 22], lifetime: [2, 3], speed: [2, 4], size: [2, 3], drag: 1,
                              gravity: -1, otherColor: "#9098a8", sizeOverLife: [[0, 0.2], [1, 1]],
                              colorOverLife: [[0, "#ffffffa0"], [1, "#ffffff00"]]}
          - name: Sparks
            position: [0, -0.5, 0]
            ParticleEmitter: {rate: 90, shape: Sphere, lifetime: 0.5, speed: [3, 6], size: 0.12, gravity: 8,
                              stretch: 0.1, color: "#ffb040", materials: [particle_glow]}
    )");
    // Three seconds is the longest lifetime of the smoke, so by then its births are balanced by
    // deaths.
    RunSeconds(3);

    const Picture picture = SaveScreenshot("smoke");
    // Has to be read before the next screenshot, which draws again with the emitters hidden and so
    // changes the count that is compared below.
    const int calls = Graphics::DrawCalls();
    EXPECT_GT(picture.At(270, 480).r, 150);
    EXPECT_TRUE(Shows(picture, 20, 940, "#202838"));

    for (const Ref<ParticleEmitter>& emitter : scene->GetAllInChildren<ParticleEmitter>()) {
        emitter->drawn = false;
    }
    EXPECT_TRUE(Shows(Screenshot(), 270, 480, "#202838"));
    EXPECT_EQ(calls - Graphics::DrawCalls(), 2);
}

}  // namespace
}  // namespace vt
