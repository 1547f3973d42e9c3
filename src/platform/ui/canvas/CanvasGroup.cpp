/*
 * Climbs from a node to the top of its tree and refuses interaction at the first enabled group
 * that is not interactable.
 */
#include "platform/ui/canvas/CanvasGroup.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(CanvasGroup, Element, alpha, interactable, blocksRays);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    const CanvasGroup* group = PeekEnabled<CanvasGroup>(node);
    return (group == nullptr || group->interactable) && (!node.Parent() || AllowsInteraction(*node.Parent()));
}

}  // namespace vt
