/*
 * Times how long a livery with the full number of stickers takes to render in the editor. The
 * layers are generated by arithmetic on their index, so each run draws the same picture. The
 * renderer comes from the loaded game and is handed the livery once, before the timed calls ask
 * for its texture.
 */
#include <cstdlib>
#include <memory>

#include <GLES3/gl3.h>

#include "bench/Bench.h"
#include "desktop/Servers.h"
#include "desktop/phone/SimulatedPhone.h"
#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempFolder.h"

namespace vt::bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int32_t kCodeSpread = 1800;  ///< spreads the stickers over most of the map

/// As many stickers as the studio lets into one livery, each turned, sized and tinted its own way.
std::shared_ptr<LiverySetup> FullLivery() {
    auto livery = std::make_shared<LiverySetup>();
    livery->skin = "TRUE86_sk2";
    livery->Init();
    // Layers that Init made count towards the limit, so only the rest is filled.
    const int32_t stickers = Game::settings().LiveryConfig->MaxLayers - static_cast<int32_t>(livery->layers.size());
    for (int32_t i = 0; i < stickers; ++i) {
        auto layer = std::make_shared<LiveryInstance>();
        layer->ID = 1;
        // The product is taken before the remainder, so both coordinates stay within 100 to 1899.
        // Sticker 50 lands at 100 + 1850 % 1800 = 150 and 100 + 2650 % 1800 = 950.
        layer->p = {100 + i * 37 % kCodeSpread, 100 + i * 53 % kCodeSpread};
        layer->r = i * 29 % 512;
        // Widths run from 64 to 191 and heights from 96 to 191, repeating at different periods.
        layer->s = {64 + i % 128, 96 + i % 96};
        layer->c = {static_cast<float>(i % 7) / 7, static_cast<float>(i % 5) / 5, static_cast<float>(i % 3) / 3, 1};
        layer->m = i % 4 == 0;
        // Each sticker goes in at the front, so the layers from Init end up last.
        livery->layers.insert(livery->layers.begin(), std::move(layer));
    }
    return livery;
}

const Measurement editorTexture([] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Declared before the storage, so that it is destroyed after it.
    const TempFolder folder;
    const Storage storage(folder.Path() / "data", Content::GeneratedFolder() / "streaming");
    Engine engine;
    const Window window({.kind = Window::Kind::Offscreen});
    SimulatedPhone::Install();
    UseNoServers();
    Instantiate(Templates::Load("Game"));
    engine.RunFrame(kFrameSeconds);

    const std::shared_ptr<LiverySetup> livery = FullLivery();
    LiveryRenderer& renderer = *Singleton<LiveryRenderer>::Instance();
    renderer.SetEditorSetup(livery);
    Report("livery_render_ms", 1e3 * MedianSeconds(50, [&] {
                                   // The request, a frame and the wait for GL are timed together,
                                   // so work put off until the frame or the GPU is counted too.
                                   renderer.GetEditorLivery(livery, false);
                                   engine.RunFrame(kFrameSeconds);
                                   glFinish();
                               }));
});

}  // namespace
}  // namespace vt::bench
