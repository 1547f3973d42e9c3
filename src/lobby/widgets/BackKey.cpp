/*
 * Turns a released Escape key into a click on the node's button, provided no popup has a claim to
 * the key and the button can be seen and used.
 */
#include "lobby/widgets/BackKey.h"

#include "framework/popups/PopupSystem.h"
#include "lobby/widgets/OnScreen.h"
#include "platform/core/reflect/Describe.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"

namespace vt {

VT_CLASS(BackKey, Element);

void BackKey::OnFrame() {
    // If a popup shows in frame 10 and is gone in 11, the last frame without one is 9, not 10, so
    // a release in frame 11 is ignored.
    const bool popupBefore = lastFrameWithoutPopup != Time::Frame() - 1;
    if (PopupSystem::ShowingPopup()) {
        return;
    }

    lastFrameWithoutPopup = Time::Frame();
    if (!popupBefore && Input::WasReleased(Key::Escape) && Pressable()) {
        GetNode().Peek<Button>()->onClick();
    }
}

bool BackKey::Pressable() const {
    const Button* button = GetNode().Peek<Button>();
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    return button != nullptr && button->IsUsable() && canvas && canvas->IsEnabled() && IsOnScreen(GetRect());
}

}  // namespace vt
