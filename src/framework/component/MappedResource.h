#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/Capability.h"
#include "platform/scene/Routine.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// Held by a component that exists as many named templates, such as a car body or a name plate. It learns which of them
/// the component was spawned from, and makes an unknown name fall back to a known one.
struct MappedResource : Capability {
    std::string InstanceName;
};

struct MappedResourceRecord {
    std::string Instance;
    std::string Type;
};

/// The templates "Type/instance" that exist. Its file lists each type's fallback; the others are found by themselves.
class MappedResourceMap : public Asset {
public:
    std::vector<MappedResourceRecord> records;

    static MappedResourceMap& Map();

    template <class T>
    static std::vector<std::string> GetInstances() {
        return GetInstances(reflect::ClassOf<T>().name);
    }

    template <class T>
    static bool Exists(std::string_view instance) {
        return Exists(reflect::ClassOf<T>().name, instance);
    }

    static std::vector<std::string> GetInstances(std::string_view type);
    static bool Exists(std::string_view type, std::string_view instance);
    /// `instance` if it exists or the type has no instances at all, and otherwise the type's first instance.
    static std::string OrFallback(std::string_view type, std::string_view instance);

    void OnLoaded() override;
};

/// Whether asking for `expected` would give the instance `current`.
template <class T>
bool IsSameOrFallback(std::string_view expected, std::string_view current) {
    return MappedResourceMap::OrFallback(reflect::ClassOf<T>().name, expected) == current;
}

/// True means "stop".
using CancelDelegate = std::function<bool()>;

/// Hands out a Ref<Object>; SpawnResource<T> is the typed form.
Routine SpawnResource(const reflect::ClassType* type, std::optional<std::string> instanceName, CancelDelegate cancel);

/// Loads the template "T/instanceName" (without a name, "T") and copies it to the top of the scene. The last value is
/// the copy's Ref<T>; there is none when the load was cancelled or found nothing.
///
///     const auto plate = co_await LastValue<Ref<Plate>>(SpawnResource<Plate>(name));
template <class T>
Routine SpawnResource(std::optional<std::string> instanceName, CancelDelegate cancel = {}) {
    Routine spawn = SpawnResource(&reflect::ClassOf<T>(), std::move(instanceName), std::move(cancel));
    while (spawn.Step()) {
        const auto* spawned = std::any_cast<Ref<Object>>(&spawn.Current());
        co_yield spawned != nullptr ? std::any(spawned->As<T>()) : std::any();
    }
}

}  // namespace vt
