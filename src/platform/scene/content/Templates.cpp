/*
 * Keeps one built tree for each template key and counts its holds. Load takes a hold that nobody
 * gives back, so the tree stays, while a request takes its hold in a posted task and returns it
 * through Release, which destroys the tree at a count of zero.
 */
#include "platform/scene/content/Templates.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "platform/core/async/MainThread.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/TreeBuilder.h"

namespace vt {
namespace {

std::string FileKey(std::string_view key) {
    return fmt::format("templates/{}", key);
}

class TemplateCache : public System {
public:
    Ref<Node> Hold(const std::string& key) {
        if (!Templates::Has(key)) {
            return {};
        }

        // Building may hold further templates and so add entries; a std::map keeps this reference
        // valid meanwhile. If the build throws, the entry stays without a root and the next Hold
        // tries again.
        Entry& entry = entries[key];
        if (!entry.root) {
            entry.root = Build(key, entry);
        }
        ++entry.holds;
        return entry.root;
    }

    void Release(const std::string& key) {
        const auto entry = entries.find(key);
        if (entry != entries.end() && --entry->second.holds == 0) {
            Destroy(entry->second.root);
            entries.erase(entry);
        }
    }

private:
    struct Entry {
        Ref<Node> root;
        int holds = 0;
        bool building = false;
    };

    static Ref<Node> Build(const std::string& key, Entry& entry) {
        // The root is only stored after the build, so a template that leads back to itself, even
        // through others, arrives here a second time with the flag still set.
        if (std::exchange(entry.building, true)) {
            Content::ReadYaml(FileKey(key)).Fail("this template refers to itself");
        }

        try {
            const Ref<Node> root = LoadTree(FileKey(key));
            entry.building = false;
            return root;
        } catch (...) {
            entry.building = false;
            throw;
        }
    }

    std::map<std::string, Entry> entries;
};

}  // namespace

struct TemplateRequest::State {
    std::string key;
    Ref<Node> result;
    bool done = false;
    bool released = false;
};

bool TemplateRequest::IsDone() const {
    return state->done;
}

Ref<Node> TemplateRequest::Result() const {
    return state->result;
}

void TemplateRequest::Release() const {
    // Only the first release counts among all copies of a request. One made before the load leaves
    // no hold to return and makes the task skip loading.
    if (!std::exchange(state->released, true) && state->result) {
        Engine::Use<TemplateCache>().Release(state->key);
    }
}

bool Templates::Has(std::string_view key) {
    return Content::Has(FileKey(key));
}

Ref<Node> Templates::Load(std::string_view key) {
    return Engine::Use<TemplateCache>().Hold(std::string(key));
}

TemplateRequest Templates::Request(std::string_view key) {
    TemplateRequest request;
    request.state = std::make_shared<TemplateRequest::State>(std::string(key));

    MainThread::Post([state = request.state] {
        // Set before loading, so that a request whose load throws is still done, with no result.
        state->done = true;
        if (!state->released) {
            state->result = Load(state->key);
        }
    });
    return request;
}

}  // namespace vt
