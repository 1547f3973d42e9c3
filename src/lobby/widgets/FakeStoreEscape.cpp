/*
 * Clicks the node's button when Escape or Return is released, and on waking keeps the canvas above
 * it across scene loads.
 */
#include "lobby/widgets/FakeStoreEscape.h"

#include "platform/core/reflect/Describe.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"

namespace vt {

VT_CLASS(FakeStoreEscape, Component);

void FakeStoreEscape::OnWake() {
    if (const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>()) {
        // The canvas's node is kept rather than the button's own, so the screen around the button
        // survives with it.
        Scene::KeepAcrossLoads(canvas->GetNode());
    }
}

void FakeStoreEscape::OnFrame() {
    const Button* button = GetNode().Peek<Button>();
    if (button != nullptr && (Input::WasReleased(Key::Escape) || Input::WasReleased(Key::Return))) {
        button->onClick();
    }
}

}  // namespace vt
