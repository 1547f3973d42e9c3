/*
 * Lets the AI drive a race and measures frames under each lighting of the track, keeping the
 * slowest median and the highest draw call count. Full and reduced quality are separate
 * measurements, so each has a process to itself and starts from a fresh game. The full one also
 * reports the peak memory of its process.
 */
#include <algorithm>
#include <cstdlib>

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include "bench/Bench.h"
#include "car/Car.h"
#include "desktop/Servers.h"
#include "desktop/phone/SimulatedPhone.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/log/Console.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Storage.h"
#include "rendering/TrackLighting.h"
#include "tests/support/RaceSession.h"
#include "tests/support/TempFolder.h"

namespace vt::bench {
namespace {

constexpr int kFramesPerLighting = 240;
// Linux gives ru_maxrss in KiB.
constexpr double kKibPerMib = 1024;

// The two maxima are kept apart, so they may come from different lightings.
struct Cost {
    double frameSeconds = 0;
    int drawCalls = 0;
};

/// Races the first zone in each of its lightings, and gives the worst of them.
Cost MeasureRace(bool reducedQuality) {
    // A window that draws every frame as a visible one does, but needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Console::SetThreshold(Console::Level::Error);
    const TempFolder folder;
    const Storage storage(folder.Path() / "data", Content::GeneratedFolder() / "streaming");
    Engine engine;
    SimulatedPhone::Install();
    UseNoServers();
    const Window window(Window::Options{});

    Instantiate(Templates::Load("Game"));
    Game::SetGamePlayer(GamePlayer::CreateNew());
    // Needs the loaded game, and is set before the race starts so that the whole race runs at this
    // quality.
    Game::lowImportantData->ReducedQuality = reducedQuality;
    RaceSession(engine).Start();
    // Nobody steers here; the AI keeps the car moving through changing views while frames are
    // timed.
    RaceSession::Player().AI = true;

    Cost worst;
    TrackLighting& lighting = *Singleton<TrackLighting>::Instance();
    // One switch for each alternative. The race is not restarted between them, so each lighting is
    // measured on a later stretch of road.
    for (size_t i = 0; i < lighting.Alternatives.size(); ++i) {
        lighting.NextLighting();
        const double seconds = MedianSeconds(kFramesPerLighting, [&] {
            engine.RunFrame(1.f / 60);
            glFinish();
            // Also updated in the warm-up calls, so the count covers 243 frames for each lighting
            // and the time only 240.
            worst.drawCalls = std::max(worst.drawCalls, Graphics::DrawCalls());
        });
        worst.frameSeconds = std::max(worst.frameSeconds, seconds);
    }
    return worst;
}

const Measurement kRace([] {
    const Cost cost = MeasureRace(false);
    // Read after the race, since the peak only ever grows.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    // Turns the worst median into a rate: 0.008 s a frame gives 125.
    Report("race_fps", 1 / cost.frameSeconds);
    Report("race_draw_calls", cost.drawCalls);
    Report("race_peak_rss_mib", static_cast<double>(usage.ru_maxrss) / kKibPerMib);
});

const Measurement kReducedRace([] { Report("race_fps_low", 1 / MeasureRace(true).frameSeconds); });

}  // namespace
}  // namespace vt::bench
