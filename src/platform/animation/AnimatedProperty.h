#pragma once

#include <string>
#include <variant>

#include "platform/core/yaml/Yaml.h"
#include "platform/scene/Node.h"

namespace vt {

/// Up to four numbers, which blend; or a switch, whole number, enumeration member, text or asset, which do not.
using AnimatedValue = std::variant<Vec4, int64_t, std::string, AnyRef>;

/// A text of the form "Path/To:rest", where the path may be left out.
struct NodeAddress {
    explicit NodeAddress(std::string_view text);

    /// Fails at `place` when the path leads nowhere from `root`.
    Node& Follow(const Node& root, const Yaml& place) const;

    std::string path = ".";
    std::string rest;
};

/// Something that a track moves, such as "scale", "Glow:position.y" or "Title:Text.color.a".
/// Its name is resolved once, so that writing it is a matter of an offset.
class AnimatedProperty {
public:
    /// From the key of a track. Every mistake, here and below, is a ContentError with its file and line.
    explicit AnimatedProperty(const Yaml& track);

    const std::string& Name() const { return place.key; }

    /// A single number stands for each part of a vector.
    AnimatedValue Parse(const Yaml& source) const;

    /// The node or component that has the property, for an animator on `root`.
    Object& FindOwner(const Node& root) const;
    AnimatedValue Get(Object& owner) const;
    /// Does nothing when the value is already that.
    void Set(Object& owner, const AnimatedValue& value) const;

private:
    /// These go through setters; any other field is written in place.
    enum class Slot { Position, Rotation, Scale, Active, Enabled, Field };

    void ResolveFields(std::span<const std::string> names);
    void* FieldIn(Object& owner) const;
    Vec3 PoseOf(const Node& node) const;
    void SetPose(Node& node, const AnimatedValue& value) const;

    Yaml place;
    NodeAddress address;
    Slot slot = Slot::Field;
    const reflect::ClassType* componentClass = nullptr;
    const reflect::Type* type = nullptr;
    size_t offset = 0;  ///< bytes into the component, or into the vector of a pose
};

}  // namespace vt
