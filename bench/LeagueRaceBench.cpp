#include <chrono>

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

void UseNewPlayer() {
    Game::SetGamePlayer(GamePlayer::CreateNew());
    Game::gamePlayer->Energy = 1;
}

// A league race against a ghost, with traffic, and not drawn.
const Measurement leagueRace([] {
    const TempFolder folder;
    const Storage storage(folder.Path(), Content::SourceFolder() / "content/streaming");
    Engine engine;
    SimulatedPhone::Install();
    UseNoServers();
    Instantiate(Templates::Load("Game"));

    RaceSession session(engine);
    UseNewPlayer();
    session.Start();
    session.Drive();
    session.AwaitBooking();
    session.RecordedRun().Save();

    UseNewPlayer();
    session.Start();
    if (!RaceSession::Race().OpponentRecordSave) {
        throw std::runtime_error("The stored run was not chosen");
    }

    const auto start = std::chrono::steady_clock::now();
    session.Drive();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    Report("sim_s_per_wall_s", RaceSession::Player().RaceTime() / wall.count());
});

}  // namespace
}  // namespace vt::bench
