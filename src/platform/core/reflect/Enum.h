#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect/TypeOf.h"

namespace vt {

/// The member's name in its VT_ENUM list, or the number for a value that has none.
template <class E>
std::string EnumName(E value) {
    return reflect::EnumOf<E>().NameOf(static_cast<int64_t>(value));
}

/// The member of exactly this name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = reflect::EnumOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : reflect::EnumOf<E>().members) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

}  // namespace vt
