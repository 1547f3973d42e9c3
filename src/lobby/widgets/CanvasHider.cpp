/*
 * Tests the canvas each frame while its parent canvas is enabled; otherwise its state stays as it
 * was.
 */
#include "lobby/widgets/CanvasHider.h"

#include "lobby/widgets/OnScreen.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(CanvasHider, Component);

void CanvasHider::OnFrame() {
    if (const Ref<Canvas> outer = own->Parent(); outer && outer->IsEnabled()) {
        own->SetEnabled(IsOnScreen(own->GetRect()));
    }
}

}  // namespace vt
