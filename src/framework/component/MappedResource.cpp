/*
 * Finds, loads and copies templates whose keys have the form "Type/instance". SpawnResource first
 * lets the record table replace an unknown name, then requests the template, waits a frame at a
 * time and yields a single copy. Its request joins a shared list when the routine ends, and
 * MPBehaviour::CleanUpLoadedAssets later releases that whole list.
 */
#include "framework/component/MappedResource.h"

#include <algorithm>

#include "framework/component/MPBehaviour.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"

namespace vt {
namespace {

std::vector<TemplateRequest> loadedAssetHandles;
const bool forgetsLoads = Engine::ForgetAtEnd([] { loadedAssetHandles.clear(); });

/// Puts a load on the list of those to release, however the routine that made it ends.
struct ReleasedLater {
    TemplateRequest request;

    ~ReleasedLater() { loadedAssetHandles.push_back(request); }
};

bool IsMappedResource(const reflect::Field& field) {
    return &field.type() == &reflect::TypeOf<MappedResource>();
}

// Leaves the name alone when it exists, when the type has no records or when the type has no
// MappedResource field. For a type with the records "a" and "b", in that order, asking for "c"
// gives "a" and logs an error, while asking without a name gives "a" silently.
void FallBackIfUnknown(const reflect::ClassType& type, std::optional<std::string>& instanceName) {
    const std::string asked = instanceName.value_or("");
    const std::string known = MappedResourceMap::OrFallback(type.name, asked);
    if (known == asked || std::ranges::none_of(type.Fields(), IsMappedResource)) {
        return;
    }

    if (!asked.empty()) {
        Console::Error("{} used instead of nonexistent.", known);
    }
    instanceName = known;
}

Ref<Object> Spawn(Ref<Node> model, const reflect::ClassType& type, const std::string& instanceName) {
    for (Component* component : Instantiate(model)->Components()) {
        // dynamic_cast to void* gives the start of the whole object, which is the address that
        // belongs with the class found through typeid.
        if (void* part = reflect::GetClass(typeid(*component)).Upcast(dynamic_cast<void*>(component), type)) {
            for (const reflect::Field& field : type.Fields()) {
                if (IsMappedResource(field)) {
                    // The copy learns its name only here, after Instantiate has returned.
                    static_cast<MappedResource*>(field.In(part))->InstanceName = instanceName;
                }
            }
            return component;
        }
    }
    throw std::logic_error(fmt::format("The template {} has no {}", model->Name(), type.name));
}

}  // namespace

VT_CLASS(MappedResource, Capability, InstanceName);
VT_RECORD(MappedResourceRecord, Instance, Type);
VT_CLASS(MappedResourceMap, Asset, records);

MappedResourceMap& MappedResourceMap::Map() {
    return *Assets::Load<MappedResourceMap>("MappedResourceMap");
}

void MappedResourceMap::OnLoaded() {
    constexpr std::string_view kFolder = "templates/";
    for (const std::string& key : Content::Keys(kFolder)) {
        const size_t slash = key.find('/', kFolder.size());
        if (slash == std::string::npos) {
            continue;
        }

        // In "templates/Plate/gold" the folder takes 10 characters and the next slash is at 15,
        // which gives the type "Plate" and the instance "gold". A key without that second slash
        // was skipped above.
        const MappedResourceRecord record{key.substr(slash + 1), key.substr(kFolder.size(), slash - kFolder.size())};
        if (!Exists(record.Type, record.Instance)) {
            // Appending keeps the records that were already there in front, and OrFallback takes
            // the first record of a type as its fallback.
            records.push_back(record);
        }
    }
}

std::vector<std::string> MappedResourceMap::GetInstances(std::string_view type) {
    std::vector<std::string> instances;
    for (const MappedResourceRecord& record : Map().records) {
        if (record.Type == type) {
            instances.push_back(record.Instance);
        }
    }
    return instances;
}

bool MappedResourceMap::Exists(std::string_view type, std::string_view instance) {
    return std::ranges::any_of(Map().records, [&](const MappedResourceRecord& record) {
        return record.Type == type && record.Instance == instance;
    });
}

std::string MappedResourceMap::OrFallback(std::string_view type, std::string_view instance) {
    const auto& records = Map().records;
    const auto first = std::ranges::find(records, type, &MappedResourceRecord::Type);
    return first == records.end() || Exists(type, instance) ? std::string(instance) : first->Instance;
}

Routine SpawnResource(const reflect::ClassType* type, std::optional<std::string> instanceName, CancelDelegate cancel) {
    FallBackIfUnknown(*type, instanceName);
    const std::string key = std::string(type->name) + (instanceName ? "/" + *instanceName : "");
    // A local of the coroutine, so its destructor also queues the request when Spawn throws or
    // when a waiting routine is destroyed.
    const ReleasedLater load{Templates::Request(key)};

    // Asked again after each frame and before the result is used, so a load cancelled by then
    // makes no copy.
    while (!(cancel && cancel())) {
        if (!load.request.IsDone()) {
            co_await NextFrame();
            continue;
        }

        if (const Ref<Node> model = load.request.Result()) {
            co_yield Spawn(model, *type, instanceName.value_or(""));
        } else {
            Console::Error("Cannot find resource \"{}\"", key);
        }
        break;
    }
}

void MPBehaviour::CleanUpLoadedAssets() {
    // The list is swapped for an empty one first, so a request queued during the release waits for
    // the next call and does not disturb this loop.
    for (const TemplateRequest& request : std::exchange(loadedAssetHandles, {})) {
        request.Release();
    }
}

}  // namespace vt
