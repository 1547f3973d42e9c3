/*
 * Answers a drop by asking the listeners of DragEnd, or, if there are none, by adopting the
 * carried element itself.
 */
#include "lobby/widgets/DragTarget.h"

#include "lobby/widgets/DragObject.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(DragTarget, Component, DragEnd);

void DragTarget::OnDrop(const PointerEvent& /*event*/) {
    if (DragEnd.IsHeard()) {
        DragEnd(*this);
    } else if (DragObject* carried = DragObject::CurrentlyDragging.Get()) {
        // Tells PutDown to keep the new parent.
        carried->SuccessfulDrag = true;
        carried->GetNode().SetParent(GetNode(), Keep::WorldPose);
    }
}

}  // namespace vt
