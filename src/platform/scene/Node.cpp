/*
 * Keeps the node tree: its links, which nodes are active, and the components on them. A node is
 * listed among its parent's children, in `roots` or in `dormantRoots`, and Siblings picks the list
 * from `parent` and `dormant`. Changes of parent or switch end in FollowParentActivity, which
 * settles `activeInTree` down the subtree and then lets the affected components wake, enable or
 * disable. Dispose takes that path first, then destroys components before children.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/content/Assets.h"

namespace vt {

VT_CLASS(Node, Object);

std::vector<Node*> Node::roots;
std::vector<Node*> Node::dormantRoots;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    const Ref<Node> node = CreateDormant(std::move(name));
    node->SetParent(parent);
    return node;
}

Ref<Node> Node::CreateDormant(std::string name) {
    Node& node = ObjectTable::Adopt(std::unique_ptr<Node>(new Node));
    node.name = std::move(name);
    // A dormant root counts as having an inactive parent, so nothing on it wakes until it enters
    // the scene.
    dormantRoots.push_back(&node);
    return node;
}

void Node::EnterScene() {
    // The parent is null before and after; SetParent still acts because `dormant` is set.
    SetParent({});
}

std::string Node::Path() const {
    return parent != nullptr ? parent->Path() + "/" + name : name;
}

void Node::SetLayer(int value) {
    if (value < 0 || value >= Layers::kCount) {
        throw std::out_of_range(fmt::format("There is no layer {}", value));
    }
    layer = value;
}

void Node::CopySettings(const Node& source) {
    name = source.name;
    tag = source.tag;
    layer = source.layer;
    local = source.local;
    for (const Ref<Asset>& asset : source.heldAssets) {
        if (asset) {
            HoldAsset(*asset);
        }
    }
    MarkMoved();
    SetActive(source.active);
}

void Node::HoldAsset(Asset& asset) {
    asset.Hold();
    heldAssets.emplace_back(asset);
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) == value) {
        return;
    }

    if (parent != nullptr) {
        parent->Tell(&Component::OnChildrenChanged);
    }
    FollowParentActivity();
}

void Node::FollowParentActivity() {
    // All the flags are settled before the first callback, which may well switch something else.
    std::vector<Component*> affected;
    MarkActivity(affected);

    // Routines end with the node's activity but outlast the component's own switch, so they are
    // stopped here and not in FollowActivity.
    if (!activeInTree) {
        for (Component* component : affected) {
            component->StopAllRoutines();
        }
    }
    for (Component* component : affected) {
        component->FollowActivity();
    }
}

void Node::MarkActivity(std::vector<Component*>& affected) {
    // Only a root depends on `dormant`; children of a dormant tree are inactive through their
    // parent's flag.
    const bool parentIsActive = parent != nullptr ? parent->activeInTree : !dormant;
    const bool isActive = active && parentIsActive && !ObjectTable::IsDisposing(*this);
    // An unchanged flag ends the descent, because descendants depend on this node only through it.
    // Switching on a child of an inactive parent therefore affects no component.
    if (std::exchange(activeInTree, isActive) == isActive) {
        return;
    }

    affected.insert(affected.end(), components.begin(), components.end());
    for (Node* child : children) {
        child->MarkActivity(affected);
    }
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    Node* target = newParent.Get();
    if (ObjectTable::IsDisposing(*this) || (target == parent && !dormant)) {
        return;
    }
    // Without this, a node under its own descendant would form a loop that Path and IsWithin never
    // leave.
    if (target != nullptr && target->IsWithin(*this)) {
        throw std::logic_error(fmt::format("{} cannot become a child of {}", Path(), target->Path()));
    }

    // Read before the links change, since the world pose depends on the old ancestors.
    const std::optional<WorldPose> before = keep == Keep::WorldPose ? std::optional(World()) : std::nullopt;
    Unlink();
    Link(target);
    if (before) {
        SetWorldPose(*before);
    }

    // OnPlaced reaches inactive components too, while OnParentChanged reaches running ones only.
    // Activity follows last, so wake and enable callbacks see the new place.
    Walk(Search::All, [&](Node& node) {
        for (Component* component : node.components) {
            component->OnPlaced(&node == this ? keep : Keep::LocalPose);
        }
    });
    Walk(Search::Active, [](Node& node) { node.Tell(&Component::OnParentChanged); });
    FollowParentActivity();
}

std::vector<Node*>& Node::Siblings() const {
    return parent != nullptr ? parent->children : dormant ? dormantRoots : roots;
}

void Node::Unlink() {
    // Siblings looks at `parent`, so the old list must be left before that pointer is cleared.
    std::erase(Siblings(), this);
    if (parent != nullptr) {
        std::exchange(parent, nullptr)->Tell(&Component::OnChildrenChanged);
    }
}

void Node::Link(Node* newParent) {
    parent = newParent;
    // Cleared before Siblings is asked, or a new root would go back to the dormant list.
    dormant = false;
    Siblings().push_back(this);
    MarkMoved();
    if (parent != nullptr) {
        parent->Tell(&Component::OnChildrenChanged);
    }
}

void Node::Tell(void (Component::*callback)()) {
    for (Component* component : components) {
        if (component->running) {
            (component->*callback)();
        }
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // An index out of range, negative ones included, means the last place.
    if (index < 0 || index >= std::ssize(siblings)) {
        index = static_cast<int>(siblings.size()) - 1;
    }
    if (!IsAlive() || siblings[index] == this) {
        return;
    }

    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (parent != nullptr) {
        parent->Tell(&Component::OnChildrenChanged);
    }
}

Ref<Node> Node::Find(std::string_view path) const {
    // Each call handles one segment: "../Door/Knob" goes to the parent, then to its child Door,
    // then to Knob. A segment that is not found ends the search with null.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);

    Node* next = nullptr;
    if (first == ".") {
        next = const_cast<Node*>(this);
    } else if (first == "..") {
        next = parent;
    } else if (const auto child = std::ranges::find(children, first, &Node::name); child != children.end()) {
        next = *child;
    }
    return next == nullptr || slash == std::string_view::npos ? next : next->Find(path.substr(slash + 1));
}

void Node::Walk(Search search, FunctionRef<void(Node&)> visitor) {
    visitor(*this);
    for (Node* child : children) {
        if (child->active || search == Search::All) {
            child->Walk(search, visitor);
        }
    }
}

Component& Node::Add(const reflect::ClassType& type) {
    const reflect::ClassType& base = reflect::ClassOf<Component>();
    if (!type.IsA(base) || type.create == nullptr) {
        throw std::invalid_argument(fmt::format("{} is not a component that can be created", type.name));
    }
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Upcast(type.create(), base))));
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    if (!IsAlive()) {
        throw std::logic_error(fmt::format("{} has been destroyed", name));
    }

    Component& component = ObjectTable::Adopt(std::move(owned));
    component.node = this;
    components.push_back(&component);
    // Placed before it can wake, so OnWake comes after OnPlaced.
    component.OnPlaced(Keep::LocalPose);
    component.FollowActivity();
    return component;
}

void Node::Dispose() {
    // Everything is disabled before anything is destroyed, so an OnDisable still finds its neighbours.
    FollowParentActivity();

    // Whatever is already being destroyed further up the call stack only needs to leave the lists.
    while (!components.empty() || !children.empty()) {
        if (!components.empty()) {
            Component* component = components.front();
            ObjectTable::Dispose(*component);
            // Repeats the removal in Component::Dispose for a component whose disposal is already
            // under way; if it stayed listed, the loop would not end.
            std::erase(components, component);
        } else {
            Node* child = children.back();
            ObjectTable::Dispose(*child);
            child->Unlink();
        }
    }

    // Last, since the components' farewells may still use them.
    for (const Ref<Asset>& asset : std::exchange(heldAssets, {})) {
        if (asset) {
            asset->LetGo();
        }
    }

    Unlink();
    Object::Dispose();
}

}  // namespace vt
