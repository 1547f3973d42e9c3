/*
 * Tests a rectangle's visibility through its canvas's camera, or, without a camera, by overlapping
 * its screen box with a box from the origin to the screen's size.
 */
#include "lobby/widgets/OnScreen.h"

#include "framework/utilities/CodeExtensions.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/canvas/Canvas.h"

namespace vt {

bool IsOnScreen(const Rect& rect) {
    const Ref<Canvas> canvas = rect.GetNode().GetInParents<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    return camera ? IsVisibleFrom(rect, camera) : rect.ScreenBox().Overlaps({{}, Screen::Size()});
}

}  // namespace vt
