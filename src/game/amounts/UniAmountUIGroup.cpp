/*
 * Binds the list to the base by copy first, because the second call moves it into the rows.
 */
#include "game/amounts/UniAmountUIGroup.h"

#include "game/amounts/UniAmountUI.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(UniAmountUIGroup, MPBehaviour, Offset, items);

void UniAmountUIGroup::Assign(std::vector<UniAmount> conf) {
    MPBehaviourOf::Assign(conf);
    AssignSubArray(std::move(conf), items, Offset);
}

}  // namespace vt
