/*
 * Gives tests an engine whose time is under their control. The wall clock starts at a fixed
 * moment, and each frame advances the engine by the same step, however long it really takes.
 */
#include "tests/support/EngineTest.h"

#include "desktop/phone/SimulatedPhone.h"
#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/math/Scalar.h"
#include "platform/scene/content/Compose.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/TreeBuilder.h"

namespace vt {

EngineTest::EngineTest() : engine({Content::SourceFolder() / "tests/content"}) {
    SimulatedPhone::Install();
    TimeZone::UseFixed({});
    WallClock::UseVirtual(DateTime::FromParts({2027, 1, 13, 12}, DateKind::Universal));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.RunFrame(kFrameSeconds);
    }
}

// Rounds to whole frames of a sixtieth of a second: 0.25 gives 15 frames, and 0.005 gives none.
void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

Ref<Node> EngineTest::Spawn(std::string_view yaml) {
    // The whole tree is built before any of it enters the scene.
    const Ref<Node> root = BuildTree(Compose(Yaml::Parse(yaml, "test.yaml")), "Root");
    root->EnterScene();
    return root;
}

}  // namespace vt
