/*
 * Keeps a global table from data keys to the views that show the data, and redraws those views on
 * request. Add and Remove edit a key's view list, Notify walks a copy of it, and Replace lets a
 * new key take over the views of an old one. Entries outlive their last view until DropUnused
 * sweeps them.
 */
#include "framework/component/BindingMap.h"

#include <algorithm>
#include <map>

#include "framework/component/MPBehaviour.h"
#include "framework/component/NotificationBatch.h"
#include "platform/scene/Engine.h"

namespace vt {
namespace {

using Views = std::vector<Ref<MPBehaviour>>;

struct Entry {
    std::any data;
    std::shared_ptr<Views> views = std::make_shared<Views>();  ///< shared between an object and its replacement
};

std::map<BindingKey, Entry> assignMap;
const bool forgetsBindings = Engine::ForgetAtEnd([] { assignMap.clear(); });

}  // namespace

void BindingMap::Add(const BindingKey& key, std::any data, MPBehaviour& view) {
    Entry& entry = assignMap[key];
    entry.data = std::move(data);
    if (std::ranges::find(*entry.views, Ref<MPBehaviour>(view)) == entry.views->end()) {
        entry.views->emplace_back(view);
    }
}

// Leaves the entry in place even when its list becomes empty, so the data stays alive until
// DropUnused.
void BindingMap::Remove(const BindingKey& key, const MPBehaviour& view) {
    if (const auto entry = assignMap.find(key); entry != assignMap.end()) {
        Views& views = *entry->second.views;
        if (const auto listed = std::ranges::find(views, view.Id(), &AnyRef::Id); listed != views.end()) {
            views.erase(listed);
        }
    }
}

void BindingMap::Notify(const BindingKey& key, const Guard& guard) {
    if (NotificationBatch::Defers(key)) {
        return;
    }

    const auto entry = assignMap.find(key);
    if (entry == assignMap.end()) {
        return;
    }

    // Drawing binds, unbinds and destroys views, so the walk goes over copies.
    const std::any data = entry->second.data;
    for (const Ref<MPBehaviour>& view : Views(*entry->second.views)) {
        // An earlier view's drawing may have destroyed this one. One that was merely unbound
        // during the walk is still drawn.
        if (!view) {
            continue;
        }
        if (guard) {
            guard([&] { view->OnDataChanged(key, data); });
        } else {
            view->OnDataChanged(key, data);
        }
    }
}

// The old entry stays. A new replacement key shares its list, so a later Add or Remove under
// either key affects both; an existing key keeps its own data and gains the views.
void BindingMap::Replace(const BindingKey& old, const BindingKey& replacement, std::any data) {
    const auto oldEntry = assignMap.find(old);
    if (oldEntry == assignMap.end()) {
        return;
    }

    const std::shared_ptr<Views> moving = oldEntry->second.views;
    const auto [entry, isNew] = assignMap.try_emplace(replacement, std::move(data), moving);
    // Lists already shared, as when both keys are equal, must not be appended to themselves.
    if (Views& views = *entry->second.views; &views != moving.get()) {
        views.insert(views.end(), moving->begin(), moving->end());
    }
}

size_t BindingMap::DropUnused() {
    return std::erase_if(assignMap, [](const auto& entry) {
        // A view that is destroyed before it ever woke has had no chance to unbind.
        Views& views = *entry.second.views;
        std::erase_if(views, [](const Ref<MPBehaviour>& view) { return !view; });
        return views.empty();
    });
}

size_t BindingMap::Size() {
    return assignMap.size();
}

}  // namespace vt
