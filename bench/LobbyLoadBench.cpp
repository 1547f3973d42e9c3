#include <algorithm>
#include <ctime>
#include <vector>

#include "bench/Bench.h"
#include "desktop/Servers.h"
#include "desktop/phone/SimulatedPhone.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/GamePlayer.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/SceneLoad.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempFolder.h"

namespace vt::bench {
namespace {

constexpr int kLoads = 7;
constexpr int kMostFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60;
/// Between loads, so that the profile's saves are not refused as too frequent.
constexpr int kFramesBetweenLoads = 120;

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// The processor time from the start of a load to the first frame drawn after the lobby says that it is ready, as the
/// loader waits for it. The loader's own minimum time is left out: it is waiting, not work.
double LoadLobby(Engine& engine) {
    const double start = CpuSeconds();
    const SceneLoad load = SceneLoad::Begin(LoadingUI::kLobbyScene);
    for (int frame = 0; frame < kMostFrames && !(load.IsDone() && SceneReadyMarker::IsSceneReady()); ++frame) {
        engine.RunFrame(kFrameSeconds);
    }
    engine.RunFrame(kFrameSeconds);
    return CpuSeconds() - start;
}

const Measurement lobbyLoad([] {
    const TempFolder folder;
    const Storage storage(folder.Path() / "data", Content::GeneratedFolder() / "streaming");
    Engine engine;
    const Window window({.kind = Window::Kind::Offscreen});
    SimulatedPhone::Install();
    UseNoServers();
    Instantiate(Templates::Load("Game"));
    Game::SetGamePlayer(GamePlayer::CreateNew());

    Report("lobby_first_load_ms", 1e3 * LoadLobby(engine));
    std::vector<double> seconds;
    for (int i = 0; i < kLoads; ++i) {
        for (int frame = 0; frame < kFramesBetweenLoads; ++frame) {
            engine.RunFrame(kFrameSeconds);
        }
        seconds.push_back(LoadLobby(engine));
    }
    std::ranges::sort(seconds);
    Report("lobby_load_ms", 1e3 * seconds[seconds.size() / 2]);
});

}  // namespace
}  // namespace vt::bench
