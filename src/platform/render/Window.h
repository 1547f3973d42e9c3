#pragma once

#include <memory>
#include <string>

#include "platform/core/math/Types.h"

namespace vt {

/// The graphics context, and the desktop window that shows the screen. Without one, drawing is skipped.
/// One exists at a time; it may come and go at any moment of the engine's life. Its owner reads SDL's events.
class Window {
public:
    enum class Kind {
        Visible,   ///< every frame draws the screen
        Offscreen  ///< needs no display; the screen is drawn only for Graphics::Screenshot
    };

    struct Options {
        Kind kind = Kind::Visible;
        std::string title;
        int width = 540;
        int height = 960;
    };

    /// Gives the Screen the window's size. With no usable OpenGL, throws a runtime_error that a player can read.
    explicit Window(const Options& options);
    ~Window();

    /// Shows what the last frame drew. A Screen of another size than the window is scaled to fit it.
    void Present();

    /// The screen point under a point of the window, as SDL's mouse events give it.
    Vec2 ToScreen(Vec2 windowPoint) const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace vt
