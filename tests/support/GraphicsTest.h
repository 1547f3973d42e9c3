#pragma once

#include <string_view>

#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "tests/support/EngineTest.h"

namespace vt {

/// An engine with an offscreen graphics context and a screen of 540 x 960. Screen::SetSize may change that at any time.
class GraphicsTest : public EngineTest {
protected:
    /// Runs a frame, so that layout is up to date, and draws the screen.
    Picture Screenshot();
    /// Also keeps it, as SaveShot does.
    Picture SaveScreenshot(std::string_view name);

    Window window{{.kind = Window::Kind::Offscreen}};
};

/// Writes a picture to shots/`name`.png in the build folder, to be looked at.
void SaveShot(const Picture& picture, std::string_view name);

/// Whether the pixel at a screen point (y up) has a colour such as "#ff8000", but for rounding.
testing::AssertionResult Shows(const Picture& picture, int x, int y, std::string_view color);

}  // namespace vt
