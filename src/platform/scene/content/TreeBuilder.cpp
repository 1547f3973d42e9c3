/*
 * Turns a composed content file into a tree of nodes that lies outside the scene. BuildNode walks
 * the source, applies node settings at once and notes each component as a part. Only when the
 * whole tree stands are the parts' fields read, so that a path can lead to any node, and after
 * that each part is checked and told that it is loaded. Failures carry their place in the content,
 * and BuildTree destroys the unfinished tree before it passes them on.
 */
#include "platform/scene/content/TreeBuilder.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Compose.h"

namespace vt {
namespace {

template <class T>
T ReadAs(const Yaml& source, T value = {}) {
    FieldReader().Read(source, value);
    return value;
}

/// Runs code that knows nothing of files, and gives its failure the place in the content that caused it.
template <class Work>
void Blame(const Yaml& place, Work work) {
    try {
        work();
    } catch (const ContentError&) {
        // It already names its own place, which is closer to the cause than this one.
        throw;
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
}

/// Builds in two passes: first every node and component, and then the fields, which may refer to any of them.
class TreeBuilder {
public:
    explicit TreeBuilder(FieldReader::Scope scope) : scope(scope) {}

    void Build(const Yaml& source, Node& root) {
        BuildNode(source, root);
        for (const Part& part : parts) {
            ReadFields(part);
        }
        // A loop of its own, so that OnLoaded finds the fields of all the other components read as
        // well.
        for (const Part& part : parts) {
            Finish(part);
        }
    }

private:
    // The pointers and the entry keys lead into the composed source, which has to live until Build
    // returns.
    struct Part {
        std::string_view key;  ///< "BoxCollider", or "BoxCollider#2" for a further one of the class
        const reflect::ClassType* type;
        Component* component;
        const Yaml* place;
        std::vector<const Yaml*> entries;
    };

    void BuildNode(const Yaml& source, Node& node) {
        // The parts from here to the end are this node's own for as long as its entries are read,
        // because children are built only afterwards. PartFor relies on this to look at one node
        // alone.
        const size_t firstPart = parts.size();
        for (const Yaml& entry : source.Map()) {
            Blame(entry, [&] {
                if (NamesClass(entry.key)) {
                    // Entries with the same key gather in one part and are read in order, a later
                    // one over an earlier. An entry that is null still adds its component, whereas
                    // a null setting is skipped.
                    PartFor(entry.key, ClassNamedBy(entry), entry, node, firstPart).entries.push_back(&entry);
                } else if (!entry.IsNull()) {
                    ReadSetting(entry, node);
                }
            });
        }

        if (const Yaml* children = source.Find("children")) {
            BuildChildren(children->List(), node);
        }
    }

    void BuildChildren(const std::vector<Yaml>& sources, Node& parent) {
        for (const Yaml& source : sources) {
            const Ref<Node> child = Node::Create({}, parent);
            // A node stands on its parent's layer unless it names its own.
            child->SetLayer(parent.Layer());
            BuildNode(source, *child);

            // The index is applied as soon as the child is built, so it counts among the siblings
            // made so far and not those still to come.
            if (const Yaml* index = source.Find("index")) {
                child->SetSiblingIndex(ReadAs<int>(*index));
            }
        }
    }

    static void ReadSetting(const Yaml& entry, Node& node) {
        if (entry.key == "name") {
            // A slash separates the names of a path, so a node with one in its name could not be
            // found by it.
            if (entry.Scalar().find('/') != std::string::npos) {
                entry.Fail(fmt::format("there is no \"{}\" to override", entry.text));
            }
            node.SetName(entry.text);
        } else if (entry.key == "active") {
            node.SetActive(ReadAs<bool>(entry));
        } else if (entry.key == "tag") {
            node.SetTag(entry.Scalar());
        } else if (entry.key == "layer") {
            node.SetLayer(Layers::Named(entry.Scalar()));
        } else if (entry.key == "position") {
            node.SetLocalPosition(ReadAs<Vec3>(entry));
        } else if (entry.key == "rotation") {
            node.SetLocalEuler(ReadAs<Vec3>(entry));
        } else if (entry.key == "scale") {
            // A single number goes for all axes, so 2 gives (2, 2, 2). Otherwise reading starts
            // from 1, and an axis that is not written keeps its size.
            node.SetLocalScale(entry.IsScalar() ? Vec3(ReadAs<float>(entry)) : ReadAs(entry, Vec3(1)));
        } else if (entry.key != "children" && entry.key != "index") {
            entry.Fail(fmt::format("\"{}\" means nothing here", entry.key));
        }
    }

    static const reflect::ClassType& ClassNamedBy(const Yaml& entry) {
        const std::string_view name = std::string_view(entry.key).substr(0, entry.key.find('#'));
        const reflect::ClassType* type = reflect::FindClass(name);
        if (type == nullptr) {
            entry.Fail(fmt::format("there is no component \"{}\"", name));
        }
        return *type;
    }

    /// The node's part of this key, added if need be, after the component that it requires.
    Part& PartFor(std::string_view key, const reflect::ClassType& type, const Yaml& place, Node& node, size_t first) {
        const auto own = std::span(parts).subspan(first);
        if (const auto existing = std::ranges::find(own, key, &Part::key); existing != own.end()) {
            return *existing;
        }

        if (type.requiredId != nullptr) {
            const reflect::ClassType& required = reflect::GetClass(*type.requiredId);
            // A component derived from the required class will do. Otherwise one is added under
            // the plain class name, so a later entry of that name fills it and adds no second one.
            if (std::ranges::none_of(own, [&](const Part& part) { return part.type->IsA(required); })) {
                PartFor(required.name, required, place, node, first);
            }
        }
        // The reference holds only until the next part is added, which may move the vector, so the
        // caller must use it at once.
        return parts.emplace_back(key, &type, &node.Add(type), &place);
    }

    void ReadFields(const Part& part) const {
        const FieldReader reader(&part.component->GetNode(), scope);
        for (const Yaml* entry : part.entries) {
            // Casting to void* gives the start of the whole object, which is the address that the
            // fields of its actual class are applied to.
            Blame(*entry, [&] { reader.Read(*entry, *part.type, dynamic_cast<void*>(part.component)); });
        }
    }

    void Finish(const Part& part) const {
        // A fragment may have references that are still unresolved, so its components are neither
        // checked nor told that they are loaded.
        if (scope == FieldReader::Scope::Whole) {
            FieldReader::CheckFilled(*part.place, *part.type, dynamic_cast<void*>(part.component));
            Blame(*part.place, [&] { part.component->OnLoaded(); });
        }
    }

    FieldReader::Scope scope;
    std::vector<Part> parts;
};

}  // namespace

Ref<Node> BuildTree(const Yaml& composed, std::string name, FieldReader::Scope scope) {
    const Ref<Node> root = Node::CreateDormant(std::move(name));
    try {
        TreeBuilder(scope).Build(composed, *root);
    } catch (...) {
        DestroyNow(root);
        throw;
    }
    return root;
}

Ref<Node> LoadTree(std::string_view key, FieldReader::Scope scope) {
    return BuildTree(Compose(key), std::string(key.substr(key.rfind('/') + 1)), scope);
}

}  // namespace vt
