/*
 * Works a content document out into plain YAML. Each file first gives up its parameters, then has
 * its $names filled in, and then has its nodes composed, children before parents. A node's used
 * files are composed in the same way, one level deeper, and laid over one another in order, with
 * the node's own entries last so that they win. The directives are taken out of the maps as they
 * are handled, so they do not reach the result.
 */
#include "platform/scene/content/Compose.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "platform/scene/content/Content.h"

namespace vt {
namespace {

// Ends a circle of files with an error instead of endless recursion. A chain of 32 nested uses
// still works, and the 33rd is refused.
constexpr int kMaxUseDepth = 32;

Yaml ComposeDocument(Yaml document, const Yaml* arguments, int depth);
void Overlay(Yaml& base, Yaml over);

std::optional<Yaml> Take(Yaml& map, std::string_view key) {
    const auto entry = std::ranges::find(map.items, key, &Yaml::key);
    if (entry == map.items.end()) {
        return std::nullopt;
    }

    Yaml value = std::move(*entry);
    map.items.erase(entry);
    return value;
}

// The span points into `value`, which has to outlive it.
std::span<const Yaml> OneOrMany(const Yaml& value) {
    return value.IsScalar() ? std::span(&value, 1) : std::span(value.List());
}

// Keeps the key of the place, since the value brings its own: with an argument big: 4, the entry
// size: $big becomes size: 4.
void Replace(Yaml& place, Yaml value) {
    value.key = std::move(place.key);
    place = std::move(value);
}

void FillNames(Yaml& value, const Yaml& parameters) {
    // A name has to be the whole of an unquoted scalar; a quoted "$5" stays text.
    if (!value.IsScalar() || value.quoted || !value.text.starts_with('$')) {
        for (Yaml& item : value.items) {
            FillNames(item, parameters);
        }
        return;
    }

    const std::string name = value.text.substr(1);
    if (const Yaml* argument = parameters.Find(name)) {
        // Arguments and defaults had their own names filled in earlier, so they are not searched
        // again. A theme constant is, because it may refer to another constant.
        Replace(value, *argument);
    } else if (const Yaml* constant = Content::ReadYaml("theme").Find(name)) {
        Replace(value, *constant);
        FillNames(value, {});
    } else {
        value.Fail(fmt::format("${} is neither a parameter of this file nor in the theme", name));
    }
}

/// The defaults that a file declares, overridden by the arguments of whoever uses it.
Yaml TakeParameters(Yaml& document, const Yaml* arguments) {
    Yaml parameters = Take(document, "params").value_or(Yaml());
    // With no parameters to look in, a default can refer to the theme but not to another
    // parameter.
    FillNames(parameters, {});

    if (arguments != nullptr) {
        for (const Yaml& argument : arguments->Map()) {
            Yaml* parameter = parameters.Find(argument.key);
            if (parameter == nullptr) {
                argument.Fail(fmt::format("{} has no parameter \"{}\"", document.file, argument.key));
            }
            *parameter = argument;
        }
    }
    return parameters;
}

std::string_view NameOf(const Yaml& node) {
    const Yaml* name = node.Find("name");
    return name != nullptr ? std::string_view(name->Scalar()) : std::string_view();
}

Yaml* FindNamed(std::span<Yaml> nodes, std::string_view path) {
    const size_t slash = path.find('/');
    const auto node = std::ranges::find(nodes, path.substr(0, slash), NameOf);
    // Children without a name count as having an empty one, so an empty path would otherwise match
    // the first of them.
    if (path.empty() || node == nodes.end()) {
        return nullptr;
    }
    if (slash == std::string_view::npos) {
        return &*node;
    }

    Yaml* children = node->Find("children");
    return children != nullptr ? FindNamed(children->items, path.substr(slash + 1)) : nullptr;
}

void OverlayChildren(Yaml& base, Yaml over) {
    // The search covers just these, so two new children of the same name both stay. The span is
    // made anew for each child, as push_back may move the items.
    const size_t inherited = base.items.size();
    for (Yaml& child : over.items) {
        if (Yaml* overridden = FindNamed(std::span(base.items).first(inherited), NameOf(child))) {
            // The name may be a path such as body/arm, which must not replace the name of the node
            // it led to.
            Take(child, "name");
            Overlay(*overridden, std::move(child));
        } else {
            base.items.push_back(std::move(child));
        }
    }
}

void OverlayValue(Yaml& base, Yaml over) {
    // Maps merge key by key, while lists and scalars are replaced whole: {x: 1, y: 2} under {y: 3,
    // z: 4} gives {x: 1, y: 3, z: 4}.
    if (!base.IsMap() || !over.IsMap()) {
        base = std::move(over);
        return;
    }

    for (Yaml& entry : over.items) {
        if (Yaml* existing = base.Find(entry.key)) {
            OverlayValue(*existing, std::move(entry));
        } else {
            base.items.push_back(std::move(entry));
        }
    }
}

void RemoveNamed(Yaml& node, const Yaml& name) {
    size_t removed = std::erase_if(node.items, [&](const Yaml& entry) { return entry.key == name.Scalar(); });
    if (Yaml* children = node.Find("children")) {
        removed += std::erase_if(children->items, [&](const Yaml& child) { return NameOf(child) == name.text; });
    }
    if (removed == 0) {
        name.Fail(fmt::format("there is no component or child \"{}\" to leave out", name.text));
    }
}

void Overlay(Yaml& base, Yaml over) {
    // Comes before the merge, so an overlay can leave out an inherited component and bring its own
    // under the same key.
    if (const auto without = Take(over, "without")) {
        for (const Yaml& name : OneOrMany(*without)) {
            RemoveNamed(base, name);
        }
    }

    for (Yaml& entry : over.items) {
        Yaml* existing = base.Find(entry.key);
        // A component in its short form cannot be merged without knowing its class, so both entries stay.
        if (existing == nullptr || (NamesClass(entry.key) && !(existing->IsMap() && entry.IsMap()))) {
            base.items.push_back(std::move(entry));
        } else if (entry.key == "children") {
            OverlayChildren(*existing, std::move(entry));
        } else {
            OverlayValue(*existing, std::move(entry));
        }
    }
}

Yaml ComposeUsed(const Yaml& key, const Yaml* arguments, int depth) {
    if (!Content::Has(key.Scalar())) {
        key.Fail(fmt::format("there is no content file \"{}\"", key.text));
    }
    if (depth >= kMaxUseDepth) {
        key.Fail(fmt::format("\"{}\" uses itself", key.text));
    }
    // The document is passed as a copy, so the parsed file that Content keeps stays as it was
    // read.
    return ComposeDocument(Content::ReadYaml(key.text), arguments, depth + 1);
}

void ComposeNode(Yaml& node, int depth) {
    node.Map();
    if (Yaml* children = node.Find("children")) {
        children->List();
        // These are the children written in this file; those of used files arrive already
        // composed.
        for (Yaml& child : children->items) {
            ComposeNode(child, depth);
        }
    }

    const auto used = Take(node, "use");
    if (!used || used->IsNull()) {
        return;
    }

    // The arguments go to the first file; any further ones are laid over it as they are.
    const auto arguments = Take(node, "with");
    Yaml composed{.kind = Yaml::Kind::Map, .file = node.file, .line = node.line};
    for (const Yaml& key : OneOrMany(*used)) {
        Overlay(composed, ComposeUsed(key, arguments && composed.items.empty() ? &*arguments : nullptr, depth));
    }
    Overlay(composed, std::move(node));
    node = std::move(composed);
}

Yaml ComposeDocument(Yaml document, const Yaml* arguments, int depth) {
    const Yaml parameters = TakeParameters(document, arguments);
    // Names are filled in before any use is followed, so `use` and `with` reach the other file
    // with this file's values in them.
    FillNames(document, parameters);
    ComposeNode(document, depth);
    return document;
}

}  // namespace

Yaml Compose(std::string_view key) {
    return Compose(Content::ReadYaml(key));
}

Yaml Compose(const Yaml& document) {
    return ComposeDocument(document, nullptr, 0);
}

bool NamesClass(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

}  // namespace vt
