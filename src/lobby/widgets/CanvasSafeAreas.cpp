/*
 * Works out top and bottom margins from the screen's safe area, converts them to canvas units and
 * shrinks the Rect by them. Apply runs on start and on each resize, and gives up without a trace
 * until the canvas is enabled and has a height; the first call that gets past this is the last to
 * do anything.
 */
#include "lobby/widgets/CanvasSafeAreas.h"

#include <cmath>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"

namespace vt {
namespace {

constexpr float kSmallestAndroidCutoutPixels = 10;

// Between these shapes an Android screen is given a growing share of the tall-screen margins.
constexpr float kPlainAspect = 16.0f / 9;
constexpr float kTallAspect = 19.5f / 9;
constexpr float kTallTopMargin = 88;
constexpr float kTallBottomMargin = 68;

}  // namespace

VT_CLASS(CanvasSafeAreas, Element, TopBorderOffset, BottomBorderOffset, IgnoreTopOffset);

bool CanvasSafeAreas::HasSafeAreas() {
    const Box2 safe = Screen::SafeArea();
    const float covered = std::abs(Screen::Size().y - safe.Height());
    // On Android 10 covered pixels are enough, wherever they lie. Elsewhere the safe area must
    // also begin at least a pixel above the bottom edge.
    return Device::IsAndroid() ? covered >= kSmallestAndroidCutoutPixels : covered >= 1 && safe.min.y >= 1;
}

void CanvasSafeAreas::Apply() {
    const Ref<Canvas> nearest = GetNode().GetInParents<Canvas>();
    // Steps out of a nested canvas to its parent, whose height the margins are scaled by.
    const Ref<Canvas> canvas = nearest && nearest->Parent() ? nearest->Parent() : nearest;
    if (applied || !canvas || !canvas->IsEnabled() || canvas->GetRect().Height() <= 0) {
        return;
    }

    // Set before the Rect changes, because OnResized calls Apply again.
    applied = true;
    if (HasSafeAreas()) {
        const auto [top, bottom] = MarginsFor(canvas->GetRect().Height());
        // With a top of 100 and a bottom of 40, the Rect loses 140 in height and its centre moves
        // down by 30.
        GetRect().SetAnchoredPosition({0, (bottom - top) / 2});
        GetRect().SetSizeDelta({GetRect().SizeDelta().x, -(top + bottom)});
    }
}

CanvasSafeAreas::Margins CanvasSafeAreas::MarginsFor(float canvasHeight) const {
    const Vec2 screen = Screen::Size();
    const Box2 safe = Screen::SafeArea();
    // A canvas 1920 units high on 2400 pixels gives 0.8, so a 100 pixel notch takes 80 units.
    const float unitsPerPixel = canvasHeight / screen.y;

    Margins margins{IgnoreTopOffset ? 0 : TopBorderOffset + (screen.y - safe.max.y) * unitsPerPixel,
                    BottomBorderOffset + safe.min.y * unitsPerPixel};

    if (const float aspect = screen.y / screen.x; Device::IsAndroid() && aspect > kPlainAspect) {
        const float tallness = InverseLerp(kPlainAspect, kTallAspect, aspect);
        margins.top = std::max(margins.top, kTallTopMargin * tallness);
        // Top and bottom share one budget. At the tall aspect it is 88 + 68 = 156, so a top of 100
        // leaves 56 for the bottom; a top beyond the budget leaves 0.
        margins.bottom = std::max(0.0f, (kTallTopMargin + kTallBottomMargin) * tallness - margins.top);
    }
    return margins;
}

}  // namespace vt
