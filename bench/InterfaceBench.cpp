/*
 * Fills a grid with a thousand copies of one button and measures a frame in which nothing changes.
 * The timing comes first, with no window made yet; a window is then opened to count the draw
 * calls.
 */
#include <fmt/format.h>

#include "bench/Bench.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Compose.h"
#include "platform/scene/content/TreeBuilder.h"
#include "platform/ui/graphics/Text.h"

namespace vt::bench {
namespace {

constexpr int kControls = 1000;
constexpr float kFrameSeconds = 1.0f / 60;

// The grid holds one child, which serves as the pattern for the copies.
constexpr std::string_view kScreen = R"(
Canvas: {}
Grid: {columns: 20, cell: [0, 24], spacing: [2, 2]}
children:
  - Image: {color: "#243056", radius: 6}
    Button: {}
    Row: {padding: 2}
    children: [{Text: {size: 14}}]
)";

const Measurement crowdedScreen([] {
    Engine engine;
    const Ref<Node> screen = BuildTree(Compose(Yaml::Parse(kScreen, "bench.yaml")), "Screen");
    screen->EnterScene();
    // Starts at 1 because the parsed screen already holds the first control: 1 + 999 makes 1000,
    // or 50 rows of 20.
    for (int i = 1; i < kControls; ++i) {
        Instantiate(screen->Children().front(), screen)->GetInChildren<Text>()->SetText(fmt::to_string(i));
    }
    Report("ui_idle_frame_us", 1e6 * MedianSeconds(1000, [&] { engine.RunFrame(kFrameSeconds); }));

    // Made only after the timing, so that the idle figure is taken without this window.
    const Window window({.kind = Window::Kind::Offscreen});
    engine.RunFrame(kFrameSeconds);
    Graphics::Screenshot();
    Report("ui_draw_calls", Graphics::DrawCalls());
});

}  // namespace
}  // namespace vt::bench
