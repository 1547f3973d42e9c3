#pragma once

#include "platform/core/math/Box2.h"

namespace vt {

/// The phone's display, as the host or a test describes it. Screen points are pixels from the bottom left corner.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static void SetSize(int width, int height);
    /// Draws the same display with another number of pixels: the insets and the density follow the size.
    static void SetResolution(int width, int height);

    /// The part that no notch or system bar covers.
    static Box2 SafeArea();
    /// The pixels that are covered at the left and bottom edges, and at the right and top ones.
    static void SetInsets(Vec2 leftBottom, Vec2 rightTop);

    static float Dpi();
    static void SetDpi(float dpi);
};

}  // namespace vt
