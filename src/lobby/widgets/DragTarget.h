#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

class DragTarget;
using DragTargetEvent = Event<Ref<DragTarget>>;

/// Takes a DragObject that is dropped on it as its child.
class DragTarget final : public Component, public DropHandler {
public:
    /// Whoever hears this decides about the drop instead.
    DragTargetEvent DragEnd;

    void OnDrop(const PointerEvent& event) override;
};

}  // namespace vt
