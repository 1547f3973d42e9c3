#pragma once

namespace vt {

class Rect;

/// Whether some of the rectangle lies on the screen, be its canvas an overlay or in front of a camera.
bool IsOnScreen(const Rect& rect);

}  // namespace vt
