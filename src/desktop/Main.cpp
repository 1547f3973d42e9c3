#include <algorithm>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "desktop/FramePacer.h"
#include "desktop/Host.h"
#include "desktop/WindowEvents.h"
#include "platform/audio/Audio.h"
#include "platform/core/random/Entropy.h"
#include "platform/core/random/Random.h"
#include "platform/render/Window.h"

namespace vt {
namespace {

/// A phone has more pixels than many a monitor, so a tall screen starts scaled down.
Window::Options WindowFor(const Options& options) {
    constexpr int kTallestWindowPixels = 960;
    const int height = std::min(options.height, kTallestWindowPixels);
    return {.title = "Velotrax", .width = options.width * height / options.height, .height = height};
}

void Play(const Options& options) {
    Random::Seed(EntropySeed());
    Host host(options);
    Window window(WindowFor(options));
    // Play scripts leave the speaker shut, so that a sound lasts as long on every machine.
    if (!Audio::OpenDevice()) {
        fmt::print(stderr, "There is no sound device, so the game plays in silence.\n");
    }
    host.Launch();

    const Device& device = Device::Current();
    FramePacer pacer;
    while (!device.wantsToQuit) {
        if (host.IsPaused()) {
            PumpWindowEvents(window, host);
            pacer.Restart();
            continue;
        }

        const float seconds = pacer.WaitForFrame(device.targetFrameRate);
        PumpWindowEvents(window, host);
        host.RunFrame(seconds);
        window.Present();
    }

    // A phone pauses an app before it ends it, and that is when the game saves.
    host.SetPaused(true);
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    vt::CommandLine commandLine{.program = "velotrax", .summary = "One-finger drifting against ghost runs."};
    if (const std::optional<int> status = commandLine.Parse(std::vector<std::string>(argv + 1, argv + argc))) {
        return *status;
    }

    try {
        vt::Play(commandLine.options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
