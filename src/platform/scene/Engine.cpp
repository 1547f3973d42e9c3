#include "platform/scene/Engine.h"

#include "platform/core/async/MainThread.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"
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
