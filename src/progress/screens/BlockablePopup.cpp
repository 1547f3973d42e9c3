/*
 * Climbs from a node through its parents and stops at the first popup, so an inner one hides those
 * around it.
 */
#include "progress/screens/BlockablePopup.h"

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace vt {

BlockablePopup* BlockablePopup::Above(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->Parent().Get()) {
        for (Component* component : at->Components()) {
            if (auto* popup = dynamic_cast<BlockablePopup*>(component)) {
                return popup;
            }
        }
    }
    return nullptr;
}

}  // namespace vt
