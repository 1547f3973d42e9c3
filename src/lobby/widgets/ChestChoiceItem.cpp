/*
 * Describes the item's image references; it has no behaviour of its own.
 */
#include "lobby/widgets/ChestChoiceItem.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(ChestChoiceItem, Component, Icon, Glow, ChoiceGlow);

}  // namespace vt
