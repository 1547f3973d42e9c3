/*
 * Passes the stat records to the base class first, because the next call moves them away into the
 * rows.
 */
#include "garage/details/CardDetailItems.h"

#include "framework/component/MPBehaviour.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(CardDetailItems, MPBehaviour, items);

void CardDetailItems::Assign(std::vector<CardDetailData> details) {
    MPBehaviourOf::Assign(details);
    AssignSubArray(std::move(details), items);
}

}  // namespace vt
