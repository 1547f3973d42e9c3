/*
 * Shows a list of parts as tiles below the section's leading children, keeping the tiles in items.
 */
#include "garage/parts/views/PartSection.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItem.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(PartSection, MPBehaviour, Offset);

void PartSection::Assign(std::vector<std::shared_ptr<PartInstance>> parts) {
    // The base is given the parts before the move empties the list.
    MPBehaviourOf::Assign(parts);
    AssignSubArray(std::move(parts), items, Offset);
}

}  // namespace vt
