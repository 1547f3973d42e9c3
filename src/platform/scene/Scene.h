#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace vt {

/// The tree of nodes that is running now.
class Scene {
public:
    /// The key of the scene that was loaded last.
    static const std::string& Name();
    static const std::vector<Node*>& Roots() { return Node::roots; }

    /// The first active node of this name, depth first.
    static Ref<Node> Find(std::string_view name);

    /// Searches the whole scene, which is too slow for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        for (Node* root : Roots()) {
            if (root->IsActive() || search == Search::All) {
                const auto below = root->GetAllInChildren<T>(search);
                found.insert(found.end(), below.begin(), below.end());
            }
        }
        return found;
    }

    template <class T>
    static Ref<T> FindFirst(Search search = Search::Active) {
        const auto all = FindAll<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

    /// Moves the node to the top of the scene, where it outlives scene loads.
    static void KeepAcrossLoads(Node& node);

    /// Destroys every node that is not kept across loads, and lets the dormant `root` in.
    static void Replace(std::string name, Node& root);

private:
    friend class Engine;

    static void DestroyDoomed();
    static void Clear();
};

/// Destroys a node with all below it, a component or an asset: before the frame is laid out and drawn, or after
/// `seconds` of game time. An empty handle is ignored.
void Destroy(Ref<Object> object, float seconds = 0);
void DestroyNow(Ref<Object> object);

/// A deep copy of a node or template. References to anything inside the original lead to the same thing inside the
/// copy. The copy keeps its local pose, and wakes inside this call if it is active there.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});

/// A copy that stays outside the scene until it is given a parent, so that it can be prepared before it wakes.
Ref<Node> CopyDormant(const Node& original);
Component& CopyDormant(const Component& original);

/// Copies the component's node, and gives the copy of the component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = {}) {
    T& copy = static_cast<T&>(CopyDormant(*original));
    copy.GetNode().SetParent(parent);
    return copy;
}

}  // namespace vt
