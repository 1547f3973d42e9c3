/*
 * Switches a canvas and its additional canvases on and off together, while visibility is read from
 * the node's own canvas alone.
 */
#include "framework/popups/CoverableCanvas.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/canvas/Canvas.h"

namespace vt {

VT_CLASS(CoverableCanvas, MPBehaviour, AdditionalCanvases, multiton);

bool CoverableCanvas::IsVisible() const {
    return GetNode().Get<Canvas>()->IsEnabled();
}

void CoverableCanvas::SetVisible(bool visible) {
    GetNode().Get<Canvas>()->SetEnabled(visible);
    for (const Ref<Canvas>& canvas : AdditionalCanvases) {
        canvas->SetEnabled(visible);
    }
}

}  // namespace vt
