/*
 * Measures how fast a league race is simulated and how many allocations a physics step makes. A
 * first race leaves a stored run, and a second, with a new player, races against it and is
 * measured. The global allocation operators are replaced to count calls, and two marker components
 * read that count at either end of each step.
 */
#include <chrono>
#include <cstdlib>
#include <limits>
#include <new>

#include "bench/Bench.h"
#include "car/Car.h"
#include "desktop/Servers.h"
#include "desktop/phone/SimulatedPhone.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Storage.h"
#include "race/ZoneRace.h"
#include "tests/support/RaceSession.h"
#include "tests/support/TempFolder.h"

namespace {

// One count for each thread, so the marks see only what their own thread allocates.
thread_local size_t allocations = 0;

}  // namespace

void* operator new(size_t bytes) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here, so at least one byte is
    // asked for.
    void* memory = std::malloc(std::max<size_t>(bytes, 1));
    return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*bytes*/) noexcept {
    std::free(memory);
}

namespace vt::bench {
namespace {

/// Notes the count of allocations in each physics step, before or after every other component.
template <int Order>
class AllocationMark final : public Component {
public:
    // Adds up running counts, which mean nothing alone. If the first mark reads 100 and 250 and
    // the last 103 and 255, the sums are 350 and 358: 8 allocations in 2 steps, or 4 a step.
    size_t sum = 0;
    size_t steps = 0;

private:
    int StepOrder() const override { return Order; }

    void OnPhysicsStep() override {
        sum += allocations;
        ++steps;
    }
};

void UseNewPlayer() {
    Game::SetGamePlayer(GamePlayer::CreateNew());
    Game::gamePlayer->Energy = 1;
}

// A league race against a ghost, with traffic, and not drawn.
const Measurement leagueRace([] {
    const TempFolder folder;
    const Storage storage(folder.Path(), Content::GeneratedFolder() / "streaming");
    Engine engine;
    SimulatedPhone::Install();
    UseNoServers();
    Instantiate(Templates::Load("Game"));

    RaceSession session(engine);
    UseNewPlayer();
    session.Start();
    session.Drive();
    session.AwaitBooking();
    // The second race can only meet this run as its opponent once it is saved.
    session.RecordedRun().Save();

    UseNewPlayer();
    session.Start();
    // Without an opponent the figures would describe a lighter race, so the measurement fails
    // instead.
    if (!RaceSession::Race().OpponentRecordSave) {
        throw std::runtime_error("The stored run was not chosen");
    }

    // Added after the first drive and the second start, so neither counts.
    const Ref<Node> marks = Node::Create("Marks");
    const auto before = marks->Add<AllocationMark<std::numeric_limits<int>::min()>>();
    const auto after = marks->Add<AllocationMark<std::numeric_limits<int>::max()>>();

    const auto start = std::chrono::steady_clock::now();
    session.Drive();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // Simulated seconds per real second: a 90 s race driven in 3 s gives 30.
    Report("sim_s_per_wall_s", RaceSession::Player().RaceTime() / wall.count());
    Report("allocations_per_physics_step",
           static_cast<double>(after->sum - before->sum) / static_cast<double>(after->steps));
});

}  // namespace
}  // namespace vt::bench
