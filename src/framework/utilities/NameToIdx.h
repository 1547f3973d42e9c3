#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/text/Strings.h"
#include "platform/scene/Ref.h"

namespace vt {

/// Finds assets, nodes or components by their names, in any case. A component goes by its node's name.
class NameToIdx {
public:
    /// Takes a list of handles, and the names that their targets have now.
    template <class Handles>
    explicit NameToIdx(const Handles& objects) {
        for (const auto& object : objects) {
            if (object) {
                byName.emplace(ToLower(NameOf(*object)), object);
            }
        }
    }

    /// None unless the object of this name is a T.
    template <class T>
    Ref<T> Get(std::string_view name) const {
        const auto found = byName.find(ToLower(name));
        return found != byName.end() ? found->second.As<T>() : nullptr;
    }

private:
    static const std::string& NameOf(const auto& object) {
        if constexpr (requires { object.GetNode(); }) {
            return object.GetNode().Name();
        } else {
            return object.Name();
        }
    }

    std::unordered_map<std::string, Ref<Object>> byName;
};

}  // namespace vt
