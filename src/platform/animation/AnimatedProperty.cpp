/*
 * Resolves the written name of a property to a slot, a type and a byte offset, then reads and
 * writes that property on nodes and components. The constructor does the lookup by name, FindOwner
 * picks the object under a given root, and Get and Set need only that object. Values travel as
 * AnimatedValue: Load packs floats into a Vec4 and switches, whole numbers and enumeration members
 * into an int64_t, and Store reverses this. Poses and switches are written through setters, other
 * fields in place.
 */
#include "platform/animation/AnimatedProperty.h"

#include <cstring>
#include <map>

#include <fmt/format.h>

#include "platform/core/math/Color.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/content/FieldReader.h"

namespace vt {
namespace {

using reflect::ClassOf;
using reflect::TypeOf;
using Kind = reflect::Type::Kind;

/// Zero for a type that is not made of one to four floats.
size_t BlendedBytes(const reflect::Type& type) {
    if (type.kind == Kind::Float) {
        return sizeof(float);
    }
    const bool blends =
        &type == &TypeOf<Vec2>() || &type == &TypeOf<Vec3>() || &type == &TypeOf<Vec4>() || &type == &TypeOf<Color>();
    // The fields of these types are all floats, so Vec3 gives 3 * 4 = 12 bytes.
    return blends ? type.As<reflect::ClassType>().Fields().size() * sizeof(float) : 0;
}

// Load and Store have no form for other types, so ResolveFields refuses them while the content is
// read.
bool CanAnimate(const reflect::Type& type) {
    return BlendedBytes(type) > 0 || type.kind == Kind::Bool || type.kind == Kind::Integer || type.kind == Kind::Enum ||
           type.kind == Kind::String || type.kind == Kind::Handle;
}

AnimatedValue Load(const reflect::Type& type, const void* field) {
    switch (type.kind) {
        case Kind::Bool:
            return int64_t{*static_cast<const bool*>(field)};
        case Kind::Integer:
        case Kind::Enum:
            return type.As<reflect::IntegerType>().Get(field);
        case Kind::String:
            return *static_cast<const std::string*>(field);
        case Kind::Handle:
            return *static_cast<const AnyRef*>(field);
        default:
            Vec4 numbers;
            std::memcpy(static_cast<void*>(&numbers), field, BlendedBytes(type));
            return numbers;
    }
}

// The value's own alternative picks the branch, so it must have been loaded or parsed for this
// same type. Only int64_t needs the type, to tell a bool from an integer.
void Store(const reflect::Type& type, void* field, const AnimatedValue& value) {
    if (const auto* numbers = std::get_if<Vec4>(&value)) {
        std::memcpy(field, numbers, BlendedBytes(type));
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        *static_cast<std::string*>(field) = *text;
    } else if (const auto* handle = std::get_if<AnyRef>(&value)) {
        *static_cast<AnyRef*>(field) = *handle;
    } else if (type.kind == Kind::Bool) {
        *static_cast<bool*>(field) = std::get<int64_t>(value) != 0;
    } else {
        type.As<reflect::IntegerType>().Set(field, std::get<int64_t>(value));
    }
}

template <class Storage>
AnimatedValue ReadInto(Storage storage, const Yaml& source, const reflect::Type& type) {
    // The storage is a scratch field that must be at least as large as the type: an int64_t also
    // serves for a bool or a small enumeration, since Load reads from the same address with the
    // same type.
    FieldReader().Read(source, type, &storage);
    return Load(type, &storage);
}

}  // namespace

NodeAddress::NodeAddress(std::string_view text) : rest(text) {
    // A colon inside an event's argument is part of that.
    if (const size_t colon = text.find(':'); colon < text.find('(')) {
        path = text.substr(0, colon);
        rest = text.substr(colon + 1);
    }
}

Node& NodeAddress::Follow(const Node& root, const Yaml& place) const {
    const Ref<Node> node = root.Find(path);
    if (!node) {
        place.Fail(fmt::format("there is no node \"{}\" in {}", path, root.Path()));
    }
    return *node;
}

// Only the key, file and line of the track are kept, which is enough for Name and for errors
// raised later by FindOwner.
AnimatedProperty::AnimatedProperty(const Yaml& track)
    : place{.key = track.key, .file = track.file, .line = track.line}, address(track.key) {
    static const std::map<std::string, Slot> kNodeSlots{
        {"position", Slot::Position}, {"rotation", Slot::Rotation}, {"scale", Slot::Scale}, {"active", Slot::Active}};

    const std::vector<std::string> names = Split(address.rest, ".");
    if (const auto nodeSlot = kNodeSlots.find(names.front()); nodeSlot != kNodeSlots.end()) {
        slot = nodeSlot->second;
        // The offset starts at 0 within the Vec3, so "position.y" ends as a float at offset 4.
        type = slot == Slot::Active ? &TypeOf<bool>() : &TypeOf<Vec3>();
    } else {
        // componentClass stays null for the properties of a node, and the other methods tell the
        // two sorts apart by that.
        type = componentClass = reflect::FindClass(names.front());
        if (componentClass == nullptr || !componentClass->IsA(ClassOf<Component>())) {
            place.Fail(fmt::format("\"{}\" is neither a component nor a property of a node", names.front()));
        }
        // "enabled" directly on a component gets its own slot because it must be written through
        // SetEnabled. Its field is still resolved below, since Get reads it in place.
        slot = names.size() == 2 && names.back() == "enabled" ? Slot::Enabled : Slot::Field;
    }
    ResolveFields(std::span(names).subspan(1));
}

void AnimatedProperty::ResolveFields(std::span<const std::string> names) {
    for (const std::string& name : names) {
        const auto* field = type->kind == Kind::Class ? type->As<reflect::ClassType>().FindField(name) : nullptr;
        if (field == nullptr) {
            place.Fail(fmt::format("there is no field \"{}\" in {}", name, address.rest));
        }
        // Each name steps into the type found before it. For "Text.color.a" the offset is that of
        // color in Text plus that of a in Color, and the type ends as that of a.
        offset += field->offset;
        type = &field->type();
    }
    if (!CanAnimate(*type)) {
        place.Fail(fmt::format("{} cannot be animated", address.rest));
    }
}

AnimatedValue AnimatedProperty::Parse(const Yaml& source) const {
    // Color comes first: it also consists of floats, and a colour written as a single text would
    // otherwise be taken for a number below.
    if (type == &TypeOf<Color>()) {
        return ReadInto(Color(), source, *type);
    }
    if (BlendedBytes(*type) > 0 && source.IsScalar()) {
        // A lone 2 for a Vec3 becomes (2, 2, 2): the number fills all four parts and Load takes as
        // many as the type has.
        const Vec4 spread(std::get<Vec4>(ReadInto(0.0f, source, TypeOf<float>())).x);
        return Load(*type, &spread);
    }
    if (type->kind == Kind::String) {
        return source.Scalar();
    }
    if (type->kind == Kind::Handle) {
        return ReadInto(AnyRef(), source, *type);
    }
    return BlendedBytes(*type) > 0 ? ReadInto(Vec4(), source, *type) : ReadInto(int64_t(), source, *type);
}

Object& AnimatedProperty::FindOwner(const Node& root) const {
    Node& node = address.Follow(root, place);
    if (componentClass == nullptr) {
        return node;
    }
    for (Component* component : node.Components()) {
        const reflect::ClassType* actual = reflect::FindClass(typeid(*component));
        // A derived class counts too, and the first match in the order of the components wins.
        if (actual != nullptr && actual->IsA(*componentClass)) {
            return *component;
        }
    }
    place.Fail(fmt::format("{} has no {}", node.Path(), componentClass->name));
}

AnimatedValue AnimatedProperty::Get(Object& owner) const {
    if (componentClass != nullptr) {
        return Load(*type, FieldIn(owner));
    }
    const Node& node = static_cast<Node&>(owner);
    if (slot == Slot::Active) {
        return int64_t{node.IsActive()};
    }
    const Vec3 pose = PoseOf(node);
    return Load(*type, reinterpret_cast<const std::byte*>(&pose) + offset);
}

void AnimatedProperty::Set(Object& owner, const AnimatedValue& value) const {
    // An unchanged value reaches no setter and sends no OnFieldsChanged, so a track that holds its
    // value costs only this comparison.
    if (Get(owner) == value) {
        return;
    }

    if (slot == Slot::Field) {
        Store(*type, FieldIn(owner), value);
        // Writing in place passes by the component's own code, so it is told afterwards.
        static_cast<Component&>(owner).OnFieldsChanged();
    } else if (slot == Slot::Enabled) {
        static_cast<Component&>(owner).SetEnabled(std::get<int64_t>(value) != 0);
    } else if (slot == Slot::Active) {
        static_cast<Node&>(owner).SetActive(std::get<int64_t>(value) != 0);
    } else {
        SetPose(static_cast<Node&>(owner), value);
    }
}

void* AnimatedProperty::FieldIn(Object& owner) const {
    // The owner's Object part lies at a fixed distance from the start of the named class, whatever derives from that.
    ptrdiff_t objectOffset = 0;
    // The distances add up from the named class to its last base. If Object lies 16 bytes into the
    // component, a field at offset 40 is found 24 bytes after the owner's address.
    for (const reflect::ClassType* level = componentClass; level != nullptr; level = level->Base()) {
        objectOffset += level->baseOffset;
    }
    return reinterpret_cast<std::byte*>(&owner) - objectOffset + offset;
}

Vec3 AnimatedProperty::PoseOf(const Node& node) const {
    if (slot == Slot::Rotation) {
        return node.LocalEuler();
    }
    return slot == Slot::Position ? node.LocalPosition() : node.LocalScale();
}

void AnimatedProperty::SetPose(Node& node, const AnimatedValue& value) const {
    // The whole pose is read first, so that a track of "position.y" leaves x and z as they are.
    Vec3 pose = PoseOf(node);
    Store(*type, reinterpret_cast<std::byte*>(&pose) + offset, value);

    if (slot == Slot::Position) {
        node.SetLocalPosition(pose);
    } else if (slot == Slot::Rotation) {
        node.SetLocalEuler(pose);
    } else {
        node.SetLocalScale(pose);
    }
}

}  // namespace vt
