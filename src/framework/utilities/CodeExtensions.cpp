/*
 * Helpers for labels, nodes, screen visibility, store prices and scrolling. The visibility checks
 * share one projection of a rectangle's corners to screen space, but answer differently: two count
 * corners on the screen, the third tests whether the bounding box overlaps it.
 */
#include "framework/utilities/CodeExtensions.h"

#include <cmath>

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Strings.h"
#include "platform/device/StoreProduct.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/text/Arabic.h"

namespace vt {
namespace {

// Limit on screen-space depth, applied both in front of and behind zero, for `IsVisibleFrom`
// alone.
constexpr float kVisibleDepth = 5000;

std::array<Vec3, 4> ScreenCorners(const Rect& rect, const Camera& camera) {
    std::array<Vec3, 4> corners = rect.WorldCorners();
    for (Vec3& corner : corners) {
        corner = camera.WorldToScreen(corner);
    }
    return corners;
}

}  // namespace

void SetText(Ref<Text> label, std::string_view text) {
    if (!label) {
        Console::Error("Setting null text");
        return;
    }

    const bool isArabic = Game::localization && Game::localization->currentLanguage == Lang::Arabic;
    if (Game::localization) {
        const bool flipsLines = isArabic && label->GetNode().Tag() != "DontFlipLinesRTL";
        // `copysign` sets the sign outright instead of negating the current spacing, so repeated
        // calls do not flip it back and forth, and a label goes back to positive spacing when the
        // language is no longer Arabic.
        label->SetLineSpacing(std::copysign(label->Style().lineSpacing, flipsLines ? -1.0f : 1.0f));
    }

    if (isArabic) {
        label->SetText(ShapeArabic(text));
    } else {
        label->SetText(text);
        // Tag parsing is on only for text that contains "<", and is decided anew for each text
        // that takes this branch.
        label->SetRichText(Contains(text, "<"));
    }
}

void SetActiveIfNeeded(Ref<Node> node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

int CountCornersVisibleFrom(const Rect& rect, Ref<Camera> camera) {
    const auto isOnScreen = [screen = Screen::Size()](Vec3 point) {
        // The lower bounds are inclusive and the upper ones exclusive: on a screen 1080 wide, x =
        // 0 counts and x = 1080 does not. Depth is ignored.
        return point.x >= 0 && point.x < screen.x && point.y >= 0 && point.y < screen.y;
    };
    return camera ? static_cast<int>(std::ranges::count_if(ScreenCorners(rect, *camera), isOnScreen)) : 0;
}

bool IsFullyVisibleFrom(const Rect& rect, Ref<Camera> camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool IsVisibleFrom(const Rect& rect, Ref<Camera> camera) {
    if (!camera) {
        return false;
    }

    // Counting corners would miss a rectangle larger than the screen, which can cover it with all
    // four corners outside. The box around the corners is compared instead: it overlaps unless it
    // lies wholly past one side, on x, y or depth.
    const auto [a, b, c, d] = ScreenCorners(rect, *camera);
    const Vec3 lowest = glm::min(glm::min(a, b), glm::min(c, d));
    const Vec3 highest = glm::max(glm::max(a, b), glm::max(c, d));
    return glm::all(glm::lessThanEqual(lowest, Vec3(Screen::Size(), kVisibleDepth))) &&
           glm::all(glm::greaterThanEqual(highest, Vec3(0, 0, -kVisibleDepth)));
}

std::string GetPath(Ref<Node> node) {
    return node ? "/" + node->Path() : "";
}

std::string GetLocalizedPriceString(const StoreProduct& product) {
    return product.metadata ? product.metadata->priceText : "";
}

Decimal GetLocalizedPrice(const StoreProduct& product) {
    return product.metadata ? product.metadata->price : Decimal();
}

void ScrollToTopSettled(ScrollArea& scroll) {
    constexpr int kLayoutPasses = 3;
    scroll.SetVerticalPosition(1);
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
        Layout::RebuildNow(*scroll.content);
    }
    // The position is set again because the rebuilds can change the height of the content, and
    // with it where the top lies.
    scroll.SetVerticalPosition(1);
}

}  // namespace vt
