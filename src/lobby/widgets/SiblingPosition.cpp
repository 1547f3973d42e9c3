/*
 * Compares the node's sibling index with the wanted one each frame, and sets it only when they
 * differ.
 */
#include "lobby/widgets/SiblingPosition.h"

#include <algorithm>

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_CLASS(SiblingPosition, Component, AlwaysLast, AlwaysFirst, Position);

void SiblingPosition::OnFrame() {
    if (const int index = WantedIndex(); index != GetNode().SiblingIndex()) {
        GetNode().SetSiblingIndex(index);
    }
}

int SiblingPosition::WantedIndex() const {
    // AlwaysLast wins over AlwaysFirst. Among 5 siblings, a Position of 1 gives index 3, and the
    // default of -1 counts as 0 and gives 4.
    if (AlwaysLast) {
        const Ref<Node> parent = GetNode().Parent();
        const auto siblings = static_cast<int>((parent ? parent->Children() : Scene::Roots()).size());
        return siblings - 1 - std::max(Position, 0);
    }
    return AlwaysFirst ? 0 : Position;
}

}  // namespace vt
