#pragma once

#include "platform/scene/Component.h"

namespace vt {

/// Turns touches into the events of Handlers.h, at the start of each frame. It follows one finger at a time: others
/// that land meanwhile are only for those who poll Input. The wheel's fingers drag, but never press or click.
class Pointer {
public:
    /// Events flow from now until the engine ends. A canvas calls this when it wakes.
    static void Start();

    /// What a finger would land on. GraphicsAt gives what lies behind it too.
    static Ref<Node> NodeAt(Vec2 screenPoint);

    /// The pixels that a finger must travel before it drags.
    static float DragThreshold();

    /// While any component holds the pointer off there are no events, and a gesture under way ends without a click.
    /// The hold goes with its holder.
    static void HoldOff(Ref<Component> holder, bool held);
    static bool IsHeldOff();

    /// Keeps the press that is under way from becoming a click.
    static void CancelClick();

    /// The node whose handlers want the drag of the gesture under way, given the finger's travel so far. None between
    /// gestures, and when no handler wants it.
    static Ref<Node> DragReceiver();

    /// The control that was pressed last, until a finger lands elsewhere.
    static Ref<Node> Selected();
    static void Select(Ref<Node> node);
};

/// Every running handler of a kind on the node.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
    std::vector<Ref<Component>> handlers;
    for (Component* component : node.Components()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component) != nullptr) {
            handlers.emplace_back(component);
        }
    }
    return handlers;
}

/// The node that takes the events of a kind that start at `node`, if any does.
template <class Handler>
Ref<Node> ReceiverOf(Ref<Node> node) {
    while (node && HandlersOn<Handler>(*node).empty()) {
        node = node->Parent();
    }
    return node;
}

}  // namespace vt
