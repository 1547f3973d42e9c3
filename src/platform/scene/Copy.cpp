/*
 * Copies a node tree into a new dormant one and redirects references that pointed inside the
 * original to their copies. CopyStructure creates the nodes and components and notes their ids in
 * `copies`; CopyFields then fills the fields, using that map for handles and event bindings.
 * Instantiate gives the finished copy its parent, so components wake only after their fields are
 * filled.
 */
#include <algorithm>
#include <unordered_map>

#include "platform/scene/Event.h"
#include "platform/scene/Method.h"
#include "platform/scene/Scene.h"

namespace vt {
namespace {

/// Copies a tree in two passes: first every node and component, and then the fields, which may refer to any of them.
class TreeCopier {
public:
    Ref<Node> Copy(const Node& original) {
        const Ref<Node> root = Node::CreateDormant({});
        try {
            CopyStructure(original, *root);
            CopyFields();
        } catch (...) {
            // A half-built copy would otherwise stay among the dormant roots.
            DestroyNow(root);
            throw;
        }
        return root;
    }

private:
    struct Pair {
        const reflect::ClassType& type;
        const Component& original;
        Component& copy;
    };

    void CopyStructure(const Node& original, Node& copy) {
        copy.CopySettings(original);
        copies[original.Id().slot] = copy.Id();

        for (const Component* component : original.Components()) {
            const reflect::ClassType& type = reflect::GetClass(typeid(*component));
            pairs.push_back({type, *component, copy.Add(type)});
            copies[component->Id().slot] = pairs.back().copy.Id();
        }
        for (const Node* child : original.Children()) {
            CopyStructure(*child, *Node::Create({}, copy));
        }
    }

    void CopyFields() const {
        for (const Pair& pair : pairs) {
            // The cast to void gives the address of the whole object, which the reflected type
            // describes, rather than that of its Component part.
            CopyValue(pair.type, dynamic_cast<const void*>(&pair.original), dynamic_cast<void*>(&pair.copy));
        }
        // A separate loop, so that OnLoaded finds the fields of every other copied component
        // filled in.
        for (const Pair& pair : pairs) {
            pair.copy.OnLoaded();
        }
    }

    void CopyValue(const reflect::Type& type, const void* from, void* to) const {
        reflect::DeepCopy(type, from, to, [this](const reflect::Type& reference, const void* source, void* target) {
            if (reference.kind == reflect::Type::Kind::Handle) {
                *static_cast<AnyRef*>(target) = Remap(*static_cast<const AnyRef*>(source));
            } else {
                CopyBindings(*static_cast<const AnyEvent*>(source), *static_cast<AnyEvent*>(target));
            }
        });
    }

    void CopyBindings(const AnyEvent& from, AnyEvent& to) const {
        to.bindings = from.bindings;
        for (AnyEvent::Binding& binding : to.bindings) {
            static_cast<AnyRef&>(binding.target) = Remap(binding.target);
            if (binding.constant) {
                // The binding copied above still shares the original's constant, so it gets a
                // fresh argument and a deep copy of the value.
                const auto constant = std::exchange(binding.constant, binding.method->makeArgument());
                CopyValue(binding.method->parameter(), constant.get(), binding.constant.get());
            }
        }
    }

    // A ref to something outside the copied tree stays as it is: a button's link to its own label
    // moves to the copied label, a link to another tree does not.
    AnyRef Remap(const AnyRef& ref) const {
        const auto copy = ref ? copies.find(ref.Id().slot) : copies.end();
        return copy != copies.end() ? AnyRef(copy->second) : ref;
    }

    std::unordered_map<uint32_t, ObjectId> copies;  ///< by the original's slot
    std::vector<Pair> pairs;
};

}  // namespace

Ref<Node> CopyDormant(const Node& original) {
    return TreeCopier().Copy(original);
}

Component& CopyDormant(const Component& original) {
    const auto& components = original.GetNode().Components();
    const auto index = std::ranges::find(components, &original) - components.begin();
    // The index carries over because the copy receives its components in the original's order.
    return *CopyDormant(original.GetNode())->Components().at(index);
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    const Ref<Node> copy = CopyDormant(*original);
    copy->SetParent(parent);
    return copy;
}

}  // namespace vt
