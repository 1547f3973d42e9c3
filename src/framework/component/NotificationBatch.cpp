/*
 * Holds back the notifications of a key while work on it runs: RunFor opens an entry, Defers marks
 * it, and RunFor sends a single notification at the end if the entry was marked.
 */
#include "framework/component/NotificationBatch.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace vt {

bool NotificationBatch::Defers(const BindingKey& key) {
    // The search meets the outermost batch first, so a nested one for the same key closes
    // unmarked.
    const auto batch = std::ranges::find(open, key, &Open::key);
    if (batch != open.end()) {
        batch->isDue = true;
    }
    return batch != open.end();
}

void NotificationBatch::RunFor(const BindingKey& key, const std::function<void()>& work,
                               const BindingMap::Guard& guard) {
    open.push_back({key});
    try {
        work();
    } catch (...) {
        open.pop_back();
        throw;
    }

    const bool isDue = open.back().isDue;
    // The entry must be gone before Notify, since Defers claims the key while it is open.
    open.pop_back();
    if (isDue) {
        BindingMap::Notify(key, guard);
    }
}

const bool NotificationBatch::forgotten = Engine::RestoreAtEnd(open);

}  // namespace vt
