/*
 * Copies a value by walking its type description, with no compile-time knowledge of the type.
 * DeepCopy switches on the kind: simple values are copied directly, while classes, lists, maps and
 * boxes go to a helper that calls DeepCopy again for each part. The same `copyReference` travels
 * down the whole walk and decides what happens to handles and events. Both pointers must refer to
 * live objects of the described type, since nothing here checks them and strings are assigned, not
 * constructed.
 */
#include <cstring>

#include "platform/core/reflect/Type.h"

namespace vt::reflect {
namespace {

template <class T>
void Assign(const void* from, void* to) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

void CopyClass(const ClassType& type, const void* from, void* to, ReferenceCopier copyReference) {
    for (const Field& field : type.Fields()) {
        DeepCopy(field.type(), field.In(from), field.In(to), copyReference);
    }
    // Runs once the fields are in place, so the hook sees the copied state. Nested objects have
    // finished their own hooks by then.
    if (type.afterRead != nullptr) {
        type.afterRead(to);
    }
}

void CopyList(const ListType& type, const void* from, void* to, ReferenceCopier copyReference) {
    const size_t count = type.size(from);
    // The target gets its final size first, because the loop edits elements by index.
    type.reset(to, count);
    for (size_t i = 0; i < count; ++i) {
        // Elements are reached through callbacks, so the copy happens inside both, while the two
        // pointers are at hand.
        type.visit(from, i, [&](const void* source) {
            type.edit(to, i, [&](void* target) { DeepCopy(type.element(), source, target, copyReference); });
        });
    }
}

void CopyMap(const MapType& type, const void* from, void* to, ReferenceCopier copyReference) {
    // Without this, keys that the source lacks would survive in the target.
    type.clear(to);
    type.visit(from, [&](std::string_view key, const void* source) {
        DeepCopy(type.element(), source, type.findOrAdd(to, key), copyReference);
    });
}

void CopyBox(const BoxType& type, const void* from, void* to, ReferenceCopier copyReference) {
    if (const void* source = type.get(from)) {
        DeepCopy(type.element(), source, type.emplace(to), copyReference);
    } else {
        // An empty source empties the target as well, rather than leaving its old content.
        type.clear(to);
    }
}

}  // namespace

void DeepCopy(const Type& type, const void* from, void* to, ReferenceCopier copyReference) {
    switch (type.kind) {
        case Type::Kind::Bool:
            return Assign<bool>(from, to);
        case Type::Kind::Integer:
        case Type::Kind::Enum:
            // The width varies by type, so the description supplies the byte count; enums are
            // copied as their underlying integer.
            std::memcpy(to, from, type.As<IntegerType>().size);
            return;
        case Type::Kind::Float:
            return Assign<float>(from, to);
        case Type::Kind::Double:
            return Assign<double>(from, to);
        case Type::Kind::String:
            return Assign<std::string>(from, to);
        case Type::Kind::Class:
            return CopyClass(type.As<ClassType>(), from, to, copyReference);
        case Type::Kind::List:
            return CopyList(type.As<ListType>(), from, to, copyReference);
        case Type::Kind::Map:
            return CopyMap(type.As<MapType>(), from, to, copyReference);
        case Type::Kind::Box:
            return CopyBox(type.As<BoxType>(), from, to, copyReference);
        // What a reference points at is not followed here. The switch has no default, so a new
        // kind needs its own case or it is silently left uncopied.
        case Type::Kind::Handle:
        case Type::Kind::Event:
            return copyReference(type, from, to);
    }
}

}  // namespace vt::reflect
