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

// A screenshot waits for the last pixel, so its time is a whole frame's and a read-back on top.
const bench::Measurement kStreet([] {
    const Engine engine({Content::SourceFolder() / "tests/content"});
    const Window window({.kind = Window::Kind::Offscreen});
    Instantiate(Templates::Load("Street/View"));
    for (int block = 0; block < kBlocks; ++block) {
        Instantiate(Templates::Load("Street/Block"))->SetPosition(kForward * (block * kBlockLength));
    }

    bench::Report("shadowed_street_frame_ms", 1000 * bench::MedianSeconds(60, Graphics::Screenshot));
    bench::Report("shadowed_street_draw_calls", Graphics::DrawCalls());
});

}  // namespace
}  // namespace vt
