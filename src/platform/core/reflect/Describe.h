#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "platform/core/reflect/Described.h"
#include "platform/core/reflect/TypeOf.h"

// The lists of a class go in its source file, directly in namespace vt:
//
//     VT_ENUM(Rank, Tier1, Tier2, Tier3);
//     VT_RECORD(Card, type, rank, level, (preview, kUnstored), (isDefault, "default"));
//     VT_CLASS(CountingLabel, MPBehaviour, Label, Duration);
//
// A member that is not listed is never loaded, stored or copied. A member in brackets is followed by kUnstored, which
// keeps it out of JSON, or by the key to use in place of its name.

/// A class without a described base.
#define VT_RECORD(Class, ...) VT_CLASS(Class, void __VA_OPT__(, ) __VA_ARGS__)

/// A class, its nearest base that has a list, and the fields that it adds.
#define VT_CLASS(Class, Base, ...)                                                                \
    template <>                                                                                   \
    struct Described<Class, ::vt::reflect::Field> {                                               \
        using Self = Class;                                                                       \
        static inline const bool registered =                                                     \
            ::vt::reflect::RegisterClass<Self, Base>({VT_FOR_EACH(VT_FIELD_ENTRY, __VA_ARGS__)}); \
    }

#define VT_ENUM(Enum, ...)                                                                  \
    template <>                                                                             \
    struct Described<Enum, ::vt::reflect::EnumType> {                                       \
        static inline const bool registered = [] {                                          \
            using enum Enum;                                                                \
            return ::vt::reflect::RegisterEnum<Enum>(VT_QUOTE(__VA_ARGS__), {__VA_ARGS__}); \
        }();                                                                                \
    }

namespace vt {

inline constexpr struct Unstored {
} kUnstored;

namespace reflect {

void AddClass(ClassType type);
void AddEnum(const std::type_info& id, IntegerType storage, std::string_view names, std::span<const int64_t> values);

constexpr Field Amend(Field field) {
    return field;
}

constexpr Field Amend(Field field, Unstored) {
    field.listedAsStored = false;
    return field;
}

constexpr Field Amend(Field field, std::string_view key) {
    field.name = key;
    return field;
}

template <class T, class Base>
ptrdiff_t BaseOffset() {
    alignas(T) std::byte place[sizeof(T)];
    return reinterpret_cast<std::byte*>(static_cast<Base*>(reinterpret_cast<T*>(place))) - place;
}

template <class T, class Base>
bool RegisterClass(std::initializer_list<Field> fields) {
    ClassType type{{Type::Kind::Class}};
    type.id = &typeid(T);
    type.ownFields = fields;

    if constexpr (!std::is_void_v<Base>) {
        type.baseId = &typeid(Base);
        type.baseOffset = BaseOffset<T, Base>();
    }
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> void* { return new T(); };
    }
    if constexpr (requires(T& object) { object.OnBeforeSerialize(); }) {
        type.beforeWrite = [](void* object) { static_cast<T*>(object)->OnBeforeSerialize(); };
    }
    if constexpr (requires(T& object) { object.OnAfterDeserialize(); }) {
        type.afterRead = [](void* object) { static_cast<T*>(object)->OnAfterDeserialize(); };
    }
    if constexpr (requires(T& object) { object = T::FromText(std::string_view()); }) {
        type.fromText = [](void* object, std::string_view text) { *static_cast<T*>(object) = T::FromText(text); };
    }
    if constexpr (requires { typename T::Requires; }) {
        type.requiredId = &typeid(typename T::Requires);
    }
    if constexpr (requires { T::kContentFolder; }) {
        type.contentFolder = T::kContentFolder;
    }

    AddClass(std::move(type));
    return true;
}

template <class E>
bool RegisterEnum(std::string_view names, std::initializer_list<E> members) {
    std::vector<int64_t> values;
    for (const E member : members) {
        values.push_back(static_cast<int64_t>(member));
    }
    AddEnum(typeid(E), detail::kInteger<std::underlying_type_t<E>>, names, values);
    return true;
}

}  // namespace reflect
}  // namespace vt

// What follows is preprocessor plumbing. Each rescan lets VT_FOR_EACH take one more argument, some 340 in all.
#define VT_QUOTE(...) #__VA_ARGS__
#define VT_RESCAN(...) VT_RESCAN3(VT_RESCAN3(VT_RESCAN3(VT_RESCAN3(__VA_ARGS__))))
#define VT_RESCAN3(...) VT_RESCAN2(VT_RESCAN2(VT_RESCAN2(VT_RESCAN2(__VA_ARGS__))))
#define VT_RESCAN2(...) VT_RESCAN1(VT_RESCAN1(VT_RESCAN1(VT_RESCAN1(__VA_ARGS__))))
#define VT_RESCAN1(...) VT_RESCAN0(VT_RESCAN0(VT_RESCAN0(VT_RESCAN0(__VA_ARGS__))))
#define VT_RESCAN0(...) __VA_ARGS__
#define VT_CALL ()
#define VT_FOR_EACH(macro, ...) __VA_OPT__(VT_RESCAN(VT_FOR_FIRST(macro, __VA_ARGS__)))
#define VT_FOR_FIRST(macro, first, ...) macro(first) __VA_OPT__(, VT_FOR_NEXT VT_CALL(macro, __VA_ARGS__))
#define VT_FOR_NEXT() VT_FOR_FIRST

// Turns both `member` and `(member, option)` into the arguments of VT_FIELD.
#define VT_UNBRACKET(entry) VT_DROP_MARK(VT_MARK entry)
#define VT_MARK(...) VT_MARK __VA_ARGS__
#define VT_DROP_MARK(...) VT_PASTE_NO(__VA_ARGS__)
#define VT_PASTE_NO(...) NO_##__VA_ARGS__
#define NO_VT_MARK

#define VT_FIELD_ENTRY(entry) VT_FIELD_OF(VT_UNBRACKET(entry))
#define VT_FIELD_OF(...) VT_FIELD(__VA_ARGS__)
#define VT_FIELD(member, ...) \
    ::vt::reflect::Amend(     \
        {#member, offsetof(Self, member), &::vt::reflect::TypeOf<decltype(Self::member)>} __VA_OPT__(, ) __VA_ARGS__)
