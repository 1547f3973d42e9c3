#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/reflect/Type.h"

namespace vt::reflect {

template <class T>
const Type& TypeOf();

/// A class template cannot have a field list. It declares `using DescribedAs = Base;` and borrows that of its first
/// base.
template <class T>
const ClassType& ClassOf() {
    static const ClassType& type = []() -> const ClassType& {
        if constexpr (requires { typename T::DescribedAs; }) {
            if (FindClass(typeid(T)) == nullptr) {
                return GetClass(typeid(typename T::DescribedAs));
            }
        }
        return GetClass(typeid(T));
    }();
    return type;
}

template <class E>
const EnumType& EnumOf() {
    static const EnumType& type = GetEnum(typeid(E));
    return type;
}

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

template <class List, class Element = typename List::value_type>
inline constexpr ListType kList{
    {Type::Kind::List},
    &TypeOf<Element>,
    [](const void* list) { return static_cast<const List*>(list)->size(); },
    [](void* list, [[maybe_unused]] size_t count) {
        if constexpr (kIsArray<List>) {
            *static_cast<List*>(list) = List();
        } else {
            *static_cast<List*>(list) = List(count);
        }
    },
    [](const void* list, size_t index, Visitor visitor) {
        const Element& element = (*static_cast<const List*>(list))[index];
        visitor(&element);
    },
    [](void* list, size_t index, Editor editor) {
        auto&& element = (*static_cast<List*>(list))[index];
        if constexpr (std::is_same_v<Element, bool>) {
            bool bit = element;
            editor(&bit);
            element = bit;
        } else {
            editor(&element);
        }
    },
};

template <class Map>
inline constexpr MapType kMap{
    {Type::Kind::Map},
    &TypeOf<typename Map::mapped_type>,
    [](const void* map) { return static_cast<const Map*>(map)->size(); },
    [](void* map) { static_cast<Map*>(map)->clear(); },
    [](void* map, std::string_view key) -> void* { return &(*static_cast<Map*>(map))[std::string(key)]; },
    [](const void* map, FunctionRef<void(std::string_view, const void*)> visitor) {
        for (const auto& [key, value] : *static_cast<const Map*>(map)) {
            visitor(key, &value);
        }
    },
};

template <class Box, class Element = std::remove_cvref_t<decltype(*std::declval<Box>())>>
inline constexpr BoxType kBox{
    {Type::Kind::Box},
    &TypeOf<Element>,
    [](const void* erased) -> void* {
        const Box& box = *static_cast<const Box*>(erased);
        return box ? const_cast<Element*>(&*box) : nullptr;
    },
    [](void* box) -> void* {
        if constexpr (kIs<Box, std::optional>) {
            return &static_cast<Box*>(box)->emplace();
        } else {
            return (*static_cast<Box*>(box) = std::make_shared<Element>()).get();
        }
    },
    [](void* box) { static_cast<Box*>(box)->reset(); },
    [](Visitor visitor) {
        Element element = Element();
        visitor(&element);
    },
};

template <class T>
inline constexpr IntegerType kInteger{{Type::Kind::Integer}, sizeof(T), std::is_signed_v<T>};

template <Type::Kind kind>
inline constexpr Type kPlain{kind};

}  // namespace detail

template <class T>
const Type& TypeOf() {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        return kPlain<Type::Kind::Bool>;
    } else if constexpr (std::is_integral_v<T>) {
        return kInteger<T>;
    } else if constexpr (std::is_same_v<T, float>) {
        return kPlain<Type::Kind::Float>;
    } else if constexpr (std::is_same_v<T, double>) {
        return kPlain<Type::Kind::Double>;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return kPlain<Type::Kind::String>;
    } else if constexpr (std::is_enum_v<T>) {
        return EnumOf<T>();
    } else if constexpr (kIs<T, std::vector> || kIsArray<T>) {
        return kList<T>;
    } else if constexpr (kIs<T, std::map>) {
        return kMap<T>;
    } else if constexpr (kIs<T, std::shared_ptr> || kIs<T, std::optional>) {
        return kBox<T>;
    } else if constexpr (requires { T::ReflectedType(); }) {
        return T::ReflectedType();
    } else {
        static_assert(std::is_class_v<T>, "A field list cannot hold this type.");
        return ClassOf<T>();
    }
}

}  // namespace vt::reflect
