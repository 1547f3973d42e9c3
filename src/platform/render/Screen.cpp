/*
 * Keeps the display's size, insets and density in one engine system, which each static call looks
 * up afresh through Current().
 */
#include "platform/render/Screen.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace vt {
namespace {

struct Display : System {
    int width = 750;
    int height = 1334;
    Vec2 leftBottomInset;
    Vec2 rightTopInset;
    float dpi = 326;
};

Display& Current() {
    return Engine::Use<Display>();
}

}  // namespace

int Screen::Width() {
    return Current().width;
}

int Screen::Height() {
    return Current().height;
}

// Neither side goes below 1, so dividing by Size() stays finite.
void Screen::SetSize(int width, int height) {
    Current().width = std::max(width, 1);
    Current().height = std::max(height, 1);
}

void Screen::SetResolution(int width, int height) {
    // Taken before SetSize replaces the old size. Going from 750 x 1334 to 375 x 667 gives (0.5,
    // 0.5), so 326 dpi becomes 163.
    const Vec2 scale = Vec2(std::max(width, 1), std::max(height, 1)) / Size();
    Current().leftBottomInset *= scale;
    Current().rightTopInset *= scale;
    Current().dpi *= scale.x;
    SetSize(width, height);
}

Box2 Screen::SafeArea() {
    return {Current().leftBottomInset, Size() - Current().rightTopInset};
}

void Screen::SetInsets(Vec2 leftBottom, Vec2 rightTop) {
    Current().leftBottomInset = leftBottom;
    Current().rightTopInset = rightTop;
}

float Screen::Dpi() {
    return Current().dpi;
}

void Screen::SetDpi(float dpi) {
    Current().dpi = dpi;
}

}  // namespace vt
