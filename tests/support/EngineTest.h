#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "tests/support/LoggedErrors.h"

namespace vt {

/// A running engine with no window, on a virtual clock and the simulated phone. The files of tests/content/ are found
/// beside the game's own.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60;

    EngineTest();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Builds a tree from content written in the test, and lets it into the scene.
    static Ref<Node> Spawn(std::string_view yaml);

    Engine engine;
};

}  // namespace vt
