/*
 * Builds a long street from templates, then times whole frames of it and reports the median frame
 * time and a draw call count.
 */
#include <cstdlib>

#include <GLES3/gl3.h>

#include "bench/Bench.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"

namespace vt {
namespace {

constexpr int kBlocks = 60;
constexpr float kBlockLength = 12;

const bench::Measurement kStreet([] {
    // A window that draws every frame as a visible one does, but needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine engine({Content::SourceFolder() / "tests/content"});
    const Window window(Window::Options{});
    Instantiate(Templates::Load("Street/View"));
    for (int block = 0; block < kBlocks; ++block) {
        // Blocks stand end to end, 12 units apart, so the last of the 60 starts at 708.
        Instantiate(Templates::Load("Street/Block"))->SetPosition(kForward * (block * kBlockLength));
    }

    const double seconds = bench::MedianSeconds(100, [&] {
        engine.RunFrame(1.f / 60);
        // Waits until the GL commands are carried out, so that the time covers the drawing and not
        // just its submission.
        glFinish();
    });
    bench::Report("shadowed_street_frame_ms", 1000 * seconds);
    bench::Report("shadowed_street_draw_calls", Graphics::DrawCalls());
});

}  // namespace
}  // namespace vt
