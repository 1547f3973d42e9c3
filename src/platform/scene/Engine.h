#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace vt {

class Component;

/// A service that works on the whole scene at fixed points of the frame, such as physics or layout.
/// It is created when first used and goes with the engine, after every object.
class System {
public:
    virtual ~System() = default;

    /// Before anything else in the frame: the place for input.
    virtual void BeginFrame() {}
    /// In each physics step, after the components' steps: the place for simulation and contacts.
    virtual void Simulate() {}
    /// After the frame's last physics step, before the components' frame steps.
    virtual void Interpolate() {}
    /// After the frame steps and routines, before the late steps.
    virtual void Animate() {}
    virtual void Layout() {}
    virtual void Draw() {}
};

/// The frame loop. One engine exists at a time, and its end is the end of every node, asset and system.
/// It needs no window and reads no clock: whoever owns it says how long each frame was.
class Engine {
public:
    /// Files in `extraContent` are found beside the game's own content, and win over it.
    explicit Engine(const std::vector<std::filesystem::path>& extraContent = {});
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void RunFrame(float realSeconds);

    /// These tell every running component. The host stops calling RunFrame while the app is paused.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    template <class S>
    static S& Use() {
        if (instance<S> == nullptr) {
            auto system = std::make_unique<S>();
            instance<S> = system.get();
            Add(std::move(system), [] { instance<S> = nullptr; });
        }
        return *instance<S>;
    }

    /// Null while nothing has used the system.
    template <class S>
    static S* Find() {
        return instance<S>;
    }

    /// Has the end of every engine, after its last object and system, call `forget`: the way for process-wide state
    /// that belongs to a run of the game to go with it, so that the next engine in the process starts as the first
    /// did. Returns true, so that a source file can register as it starts:
    ///
    ///     const bool forgetsCamera = Engine::ForgetAtEnd([] { mainCamera = {}; });
    static bool ForgetAtEnd(std::function<void()> forget);

    /// Gives each of these statics back, at the end of every engine, the value that it holds now. Called as the
    /// process starts, from the source file that defines them or after their header, that is their first value:
    ///
    ///     const bool restoresMode = Engine::RestoreAtEnd(LoadingUI::Mode, LoadingUI::Context);
    template <class... T>
    static bool RestoreAtEnd(T&... statics) {
        return ForgetAtEnd([&statics..., first = std::tuple<T...>(statics...)] { std::tie(statics...) = first; });
    }

private:
    template <class S>
    static inline S* instance = nullptr;

    static void Add(std::unique_ptr<System> system, void (*forget)());
    static void TellRunning(void (Component::*callback)(bool), bool value);
};

}  // namespace vt
