#pragma once

#include <memory>
#include <string_view>

namespace vt {

/// Replaces the running scene by one of content/scenes/, a stage each frame. A key is the path below that folder.
/// A load that fails is logged, and leaves the running scene as it is.
class SceneLoad {
public:
    static SceneLoad Begin(std::string_view key);

    /// Loads inside the call, as the first scene is loaded. Throws a ContentError when it cannot.
    static void Now(std::string_view key);

    /// True once the new scene has woken, or the load has failed.
    bool IsDone() const;
    bool Failed() const;
    /// From 0 to 1.
    float Progress() const;

private:
    struct State;

    static void Continue(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state;
};

}  // namespace vt
