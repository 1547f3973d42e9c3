#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/FunctionRef.h"
#include "platform/core/math/Types.h"
#include "platform/scene/Ref.h"

namespace vt {

class Asset;
class Component;

/// Which pose a node keeps when it gets a new parent.
enum class Keep { LocalPose, WorldPose };
/// Whether a search looks at inactive nodes.
enum class Search { Active, All };

/// An object of the scene: a name, a pose, children and components.
class Node final : public Object {
public:
    /// A new active node, at the top of the scene unless it is given a parent.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    /// A node outside the scene. Nothing in it wakes until it is given a parent or EnterScene() is called.
    static Ref<Node> CreateDormant(std::string name);
    void EnterScene();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// The node's own switch. Components wake, and are enabled and disabled, inside SetActive.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool IsActiveInTree() const { return activeInTree; }

    Ref<Node> Parent() const { return parent; }
    /// Makes this the parent's last child. An empty parent is the top of the scene.
    void SetParent(Ref<Node> newParent, Keep keep = Keep::LocalPose);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    /// Copy the list before a loop that adds, removes or moves children.
    const std::vector<Node*>& Children() const { return children; }
    int SiblingIndex() const;
    /// An index beyond either end means the last place.
    void SetSiblingIndex(int index);
    /// The node at a path such as "Body/Title", active or not. ".." is the parent and "." the node itself.
    Ref<Node> Find(std::string_view path) const;
    /// Visits this node and then those below it, depth first. The visitor must not change the tree.
    void Walk(Search search, FunctionRef<void(Node&)> visitor);

    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        if constexpr (requires { typename T::Requires; }) {
            GetOrAdd<typename T::Requires>();
        }
        return static_cast<T&>(Attach(std::move(component)));
    }

    /// Adds a component of a described class, without the one that it requires.
    Component& Add(const reflect::ClassType& type);

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    const std::vector<Component*>& Components() const { return components; }

    /// Whether a component is of the class T itself, not one derived from it.
    template <class T, class Held>
    static bool IsExactly(const Held& component) {
        return typeid(component) == typeid(T);
    }

    /// The first component that is a T, which may be an interface. The pointer is good until the frame ends.
    template <class T>
    T* Peek() const {
        for (Component* component : components) {
            // Nothing derives from a final class, so its type alone answers, without a walk through the bases.
            if constexpr (std::is_final_v<T>) {
                if (IsExactly<T>(*component)) {
                    return static_cast<T*>(component);
                }
            } else if (T* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const {
        return Peek<T>();
    }

    /// The nearest T on this node or above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || parent == nullptr ? own : parent->GetInParents<T>();
    }

    /// Every T on this node and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        Walk(search, [&](Node& node) {
            for (Component* component : node.components) {
                if (T* match = dynamic_cast<T*>(component)) {
                    found.push_back(match);
                }
            }
        });
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) {
        const auto all = GetAllInChildren<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    /// Degrees in [0, 360). Angles that were set read back as they were set, wrapped into that range.
    Vec3 LocalEuler() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return World().rotation; }
    /// Exact unless a rotated node stands below an unevenly scaled one.
    Vec3 Scale() const { return World().scale; }
    Vec3 Euler() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 PointToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 worldPoint) const;
    Vec3 DirectionToWorld(Vec3 localDirection) const { return Rotation() * localDirection; }
    Vec3 DirectionToLocal(Vec3 worldDirection) const { return glm::conjugate(Rotation()) * worldDirection; }

    /// Takes the name, tag, layer, switch and local pose of another node, and shares the assets that it holds.
    void CopySettings(const Node& source);

    /// Keeps an asset that the node's content spelled out in place, for as long as the node lives.
    void HoldAsset(Asset& asset);

private:
    friend class Component;
    friend class Engine;
    friend class Scene;

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::optional<Vec3> euler;
    };

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    Node() = default;

    void Dispose() override;
    Component& Attach(std::unique_ptr<Component> owned);

    std::vector<Node*>& Siblings() const;
    void Unlink();
    void Link(Node* newParent);
    void Tell(void (Component::*callback)());

    void FollowParentActivity();
    void MarkActivity(std::vector<Component*>& affected);

    const WorldPose& World() const {
        if (worldIsStale) {
            ComputeWorld();
        }
        return world;
    }

    void SetWorldPose(const WorldPose& pose);
    void ComputeWorld() const;
    void MarkMoved();

    static std::vector<Node*> roots;
    static std::vector<Node*> dormantRoots;

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    bool activeInTree = false;
    bool dormant = true;
    bool keptAcrossLoads = false;

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<Component*> components;
    std::vector<Ref<Asset>> heldAssets;

    LocalPose local;
    mutable WorldPose world;
    mutable bool worldIsStale = true;
};

}  // namespace vt
