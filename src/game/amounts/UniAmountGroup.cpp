#include "game/amounts/UniAmountGroup.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(UniAmountGroup, Asset, Group);
VT_CLASS(UniAmountContainer, Asset, Item);

}  // namespace vt
