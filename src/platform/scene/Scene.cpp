/*
 * Searches, swaps and empties the running tree of nodes, and destroys objects at once or later.
 * Destroy just notes the object and its due time in the dooms list, and DestroyDoomed disposes of
 * those whose time has come. Replace disposes of the old roots before it sets the new name and
 * lets the new root in.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Time.h"

namespace vt {
namespace {

struct Doom {
    Ref<Object> object;
    float time;
};

std::string sceneName;
std::vector<Doom> dooms;

template <class Predicate>
std::vector<Ref<Node>> FindActive(Predicate matches) {
    std::vector<Ref<Node>> found;
    for (Node* root : Scene::Roots()) {
        root->Walk(Search::Active, [&](Node& node) {
            if (node.IsActiveInTree() && matches(node)) {
                found.emplace_back(node);
            }
        });
    }
    return found;
}

}  // namespace

const std::string& Scene::Name() {
    return sceneName;
}

Ref<Node> Scene::Find(std::string_view name) {
    const auto found = FindActive([&](const Node& node) { return node.Name() == name; });
    return found.empty() ? Ref<Node>() : found.front();
}

void Scene::KeepAcrossLoads(Node& node) {
    node.SetParent({}, Keep::WorldPose);
    node.keptAcrossLoads = true;
}

void Scene::Replace(std::string name, Node& root) {
    // Walks a copy, because Dispose takes a root off Node::roots.
    for (Node* old : std::vector(Node::roots)) {
        if (!old->keptAcrossLoads) {
            ObjectTable::Dispose(*old);
        }
    }

    sceneName = std::move(name);
    root.EnterScene();
}

void Scene::DestroyDoomed() {
    // An OnDestroy may doom further objects, so the list can grow during the walk.
    for (size_t i = 0; i < dooms.size(); ++i) {
        if (dooms[i].time <= Time::Now()) {
            // The handle is passed by value, so it outlasts a move of the vector's entries when an
            // OnDestroy adds a doom.
            DestroyNow(dooms[i].object);
        }
    }
    // Tests the handle and not the time, so entries whose object was destroyed in another way go
    // too.
    std::erase_if(dooms, [](const Doom& doom) { return !doom.object; });
}

void Scene::Clear() {
    while (!Node::roots.empty()) {
        ObjectTable::Dispose(*Node::roots.back());
    }
    dooms.clear();
    sceneName.clear();
}

void Destroy(Ref<Object> object, float seconds) {
    if (object) {
        dooms.push_back({object, Time::Now() + seconds});
    }
}

void DestroyNow(Ref<Object> object) {
    if (object) {
        ObjectTable::Dispose(*object);
    }
}

}  // namespace vt
