/*
 * Describes the pointer event and its two relay components for reflection, leaving out the pressed
 * node.
 */
#include "platform/ui/pointer/PointerEvents.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(PointerEvent, position, delta, pressPosition);
VT_CLASS(PressEvents, Component, onDown, onUp, onClick, onExit);
VT_CLASS(DragEvents, Component, onBegin, onDrag, onEnd);

}  // namespace vt
