/*
 * Measures the engine's own cost for a frame over a crowd of nodes that do almost nothing, with no
 * window made.
 */
#include "bench/Bench.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace vt::bench {
namespace {

// One node in 20 gets a Stepper: 500 count frames and the other 9500 hold an Idler.
constexpr int kObjects = 10'000;
constexpr int kObjectsPerStepper = 20;

// Overrides nothing, so it stands for components without work in a frame.
class Idler : public Component {};

class Stepper : public Component {
    void OnFrame() override { ++steps; }

    int steps = 0;
};

const Measurement idleFrame([] {
    Engine engine;
    const Ref<Node> root = Node::Create("Crowd");
    for (int i = 0; i < kObjects; ++i) {
        const Ref<Node> node = Node::Create("Member", root);
        if (i % kObjectsPerStepper == 0) {
            node->Add<Stepper>();
        } else {
            node->Add<Idler>();
        }
    }

    Report("idle_frame_us", 1e6 * MedianSeconds(1000, [&] { engine.RunFrame(1.0f / 60); }));
});

}  // namespace
}  // namespace vt::bench
