/*
 * Loads a scene in three stages of one coroutine: composing the file, building its tree outside
 * the scene, and replacing the running scene. Now runs them all inside the call, while Begin posts
 * one step at a time to the main thread.
 */
#include "platform/scene/content/SceneLoad.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/async/MainThread.h"
#include "platform/core/log/Console.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Compose.h"
#include "platform/scene/content/TreeBuilder.h"

namespace vt {
namespace {

constexpr float kComposedProgress = 0.3f;
constexpr float kBuiltProgress = 0.9f;

/// Hands out its progress after each stage.
Routine LoadInStages(std::string key) {
    const Yaml composed = Compose(fmt::format("scenes/{}", key));
    co_yield kComposedProgress;

    // The root is named after the last part of the key: "city/night" gives "night". Without a
    // slash, npos + 1 wraps to 0 and the whole key is taken.
    const Ref<Node> root = BuildTree(composed, key.substr(key.rfind('/') + 1));
    co_yield kBuiltProgress;

    Scene::Replace(key, *root);
}

}  // namespace

struct SceneLoad::State {
    Routine stages;
    bool failed = false;
};

SceneLoad SceneLoad::Begin(std::string_view key) {
    SceneLoad load;
    load.state = std::make_shared<State>(LoadInStages(std::string(key)));
    Continue(load.state);
    return load;
}

void SceneLoad::Now(std::string_view key) {
    LoadInStages(std::string(key)).RunToEnd();
}

void SceneLoad::Continue(const std::shared_ptr<State>& state) {
    // The task shares the state, so a load goes on when its SceneLoad is dropped. A throw ends it,
    // as no further step is posted.
    MainThread::Post([state] {
        try {
            if (state->stages.Step()) {
                Continue(state);
            }
        } catch (const std::exception& error) {
            state->failed = true;
            Console::Error("{}", error.what());
        }
    });
}

bool SceneLoad::IsDone() const {
    return state->stages.IsDone();
}

bool SceneLoad::Failed() const {
    return state->failed;
}

float SceneLoad::Progress() const {
    return IsDone() ? 1 : state->stages.Last<float>().value_or(0);
}

}  // namespace vt
