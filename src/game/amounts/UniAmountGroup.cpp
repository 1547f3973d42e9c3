/*
 * Describes the two reward assets for reflection, and draws a random entry of a group by index,
 * checking first that there is one.
 */
#include "game/amounts/UniAmountGroup.h"

#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(UniAmountGroup, Asset, Group);
VT_CLASS(UniAmountContainer, Asset, Item);

std::optional<UniAmount> UniAmountGroup::GetRandom() const {
    if (Group.empty()) {
        return std::nullopt;
    }
    return Group[Random::Int(0, static_cast<int32_t>(Group.size()))];
}

}  // namespace vt
