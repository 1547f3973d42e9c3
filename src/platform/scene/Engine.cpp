#include "platform/scene/Engine.h"

#include "platform/core/async/MainThread.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"
#include "platform/core/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Time.h"
#include "platform/scene/content/Content.h"

namespace vt {
namespace {

struct OwnedSystem {
    std::unique_ptr<System> system;
    void (*forget)();
};

std::vector<OwnedSystem> systems;

/// What the game may change of the process, as it was when the engine started.
struct Before {
    RandomGenerator random;
    Console::Level threshold = Console::Level::Info;
};

Before before;

std::vector<std::function<void()>>& Forgetters() {
    // Registered while statics start, so it must not depend on the order in which they do.
    static std::vector<std::function<void()>> forgetters;
    return forgetters;
}

void RunSystems(void (System::*phase)()) {
    // By index, because one system may be the first to use another.
    for (size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i].system;
        try {
            (system.*phase)();
        } catch (const std::exception& error) {
            Console::Error("{}: {}", reflect::ShortName(typeid(system)), error.what());
        }
    }
}

}  // namespace

Engine::Engine(const std::vector<std::filesystem::path>& extraContent) {
    Time::state = {};
    before = {Random::Save(), Console::Threshold()};
    Content::Open(extraContent);
}

Engine::~Engine() {
    Scene::Clear();
    ObjectTable::DisposeAll();
    Scheduler::Clear();
    MainThread::DiscardPosted();
    ObjectTable::FreeDisposed();

    while (!systems.empty()) {
        OwnedSystem last = std::move(systems.back());
        systems.pop_back();
        last.system.reset();
        last.forget();
    }

    // A forgetter may release data whose end posts work or registers another forgetter.
    for (size_t i = 0; i < Forgetters().size(); ++i) {
        // A copy, since the call may add to the list.
        const std::function<void()> forget = Forgetters()[i];
        forget();
    }
    MainThread::DiscardPosted();
    Random::Restore(before.random);
    Console::SetThreshold(before.threshold);
}

void Engine::RunFrame(float realSeconds) {
    Time::BeginFrame(realSeconds);
    WallClock::Advance(TimeSpan::FromSeconds(realSeconds));
    MainThread::RunPosted();
    RunSystems(&System::BeginFrame);

    while (Time::BeginPhysicsStep()) {
        Scheduler::RunSteps(Component::kPhysicsStep);
        RunSystems(&System::Simulate);
    }
    RunSystems(&System::Interpolate);

    Scheduler::RunSteps(Component::kFrameStep);
    Scheduler::ResumeRoutines(Scheduler::Moment::Frame);
    RunSystems(&System::Animate);
    Scheduler::RunSteps(Component::kLateStep);

    Scene::DestroyDoomed();
    RunSystems(&System::Layout);
    RunSystems(&System::Draw);
    Scheduler::ResumeRoutines(Scheduler::Moment::EndOfFrame);
    ObjectTable::FreeDisposed();
}

void Engine::SetFocused(bool focused) {
    TellRunning(&Component::OnFocus, focused);
}

void Engine::SetPaused(bool paused) {
    TellRunning(&Component::OnPause, paused);
}

bool Engine::ForgetAtEnd(std::function<void()> forget) {
    Forgetters().push_back(std::move(forget));
    return true;
}

void Engine::Add(std::unique_ptr<System> system, void (*forget)()) {
    systems.push_back({std::move(system), forget});
}

void Engine::TellRunning(void (Component::*callback)(bool), bool value) {
    for (const Ref<Component>& ref : Scene::FindAll<Component>()) {
        if (Component* component = ref.Get(); component != nullptr && component->IsRunning()) {
            component->Guard([&] { (component->*callback)(value); });
        }
    }
}

}  // namespace vt
