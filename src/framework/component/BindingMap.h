#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/scene/Ref.h"

namespace vt {

class MPBehaviour;

/// What makes two bindings "the same data": the identity of a shared object or an asset, the value of a text or a
/// number. Other values, such as an amount or a list held by value, have no key and cannot be notified.
using BindingKey = std::variant<const void*, ObjectId, std::string, int64_t>;

template <class Data>
std::optional<BindingKey> KeyOf(const Data& data) {
    if constexpr (std::derived_from<Data, AnyRef>) {
        return data ? std::optional<BindingKey>(data.Id()) : std::nullopt;
    } else if constexpr (std::is_pointer_v<Data> && std::is_convertible_v<Data, const Object*>) {
        return data != nullptr ? std::optional<BindingKey>(data->Id()) : std::nullopt;
    } else if constexpr (std::is_pointer_v<Data> || requires { data.use_count(); }) {
        return data ? std::optional<BindingKey>(static_cast<const void*>(std::to_address(data))) : std::nullopt;
    } else if constexpr (std::same_as<Data, std::string>) {
        return data;
    } else if constexpr (std::integral<Data> || std::is_enum_v<Data>) {
        return static_cast<int64_t>(data);
    } else {
        return std::nullopt;
    }
}

/// For every data object, the views that are bound to it. It lasts across scene loads. Only MPBehaviour talks to it.
class BindingMap {
public:
    /// Runs a step and deals with what it throws, so that the steps after it still run.
    using Guard = std::function<void(const std::function<void()>& step)>;

    /// `data` is the object as its views hold it. The map keeps it alive, so that its address is not reused meanwhile.
    static void Add(const BindingKey& key, std::any data, MPBehaviour& view);
    static void Remove(const BindingKey& key, const MPBehaviour& view);

    /// Without a guard, an exception in a view's drawing goes to the caller, and the views after it are not drawn.
    /// With one, each view draws inside it.
    static void Notify(const BindingKey& key, const Guard& guard = {});
    static void Replace(const BindingKey& old, const BindingKey& replacement, std::any data);

    /// Returns how many objects had no views left.
    static size_t DropUnused();
    static size_t Size();
};

}  // namespace vt
