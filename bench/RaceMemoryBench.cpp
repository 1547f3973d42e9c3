#include <fstream>
#include <stdexcept>

#include <malloc.h>
#include <unistd.h>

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

namespace vt::bench {
namespace {

constexpr int kWarmRaces = 10;
constexpr int kRaces = 100;
constexpr double kBytesPerMib = 1024.0 * 1024.0;

/// The memory that the process holds now, in bytes, rather than the most that it ever held.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        throw std::runtime_error("/proc/self/statm cannot be read");
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The bytes that live allocations hold, which tells a leak from a heap that is only fragmented.
double HeapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

// One player races a hundred league races in one process, each on a freshly loaded road and against the run that
// the one before left, as a long evening of play does. Whatever a race leaves behind adds up here.
const Measurement raceMemory([] {
    const TempFolder folder;
    const Storage storage(folder.Path(), Content::GeneratedFolder() / "streaming");
    Engine engine;
    SimulatedPhone::Install();
    UseNoServers();
    Instantiate(Templates::Load("Game"));
    Game::SetGamePlayer(GamePlayer::CreateNew());

    RaceSession session(engine);
    double afterWarmRaces = 0;
    double heapAfterWarmRaces = 0;
    for (int race = 1; race <= kRaces; ++race) {
        Game::gamePlayer->Energy = 1;
        session.Start();
        session.DriveByAI();
        session.AwaitBooking();
        session.RecordedRun().Save();
        if (race == kWarmRaces) {
            afterWarmRaces = ResidentBytes();
            heapAfterWarmRaces = HeapBytes();
        }
    }
    const double afterAllRaces = ResidentBytes();
    const double heapAfterAllRaces = HeapBytes();

    Report("race_rss_after_10_mib", afterWarmRaces / kBytesPerMib);
    Report("race_rss_after_100_mib", afterAllRaces / kBytesPerMib);
    Report("race_rss_growth_pct", 100 * (afterAllRaces - afterWarmRaces) / afterWarmRaces);
    Report("race_heap_growth_mib", (heapAfterAllRaces - heapAfterWarmRaces) / kBytesPerMib);
});

}  // namespace
}  // namespace vt::bench
