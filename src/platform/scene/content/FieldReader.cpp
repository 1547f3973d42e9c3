/*
 * Fills values of described types from parsed YAML. Read picks a reader by the type's kind, and
 * classes, lists, maps and boxes come back to it for what they contain, so one call walks a whole
 * value. Handles lead to an asset, a template or a part found by its node path, and event calls
 * find their targets by the same path search. A reader keeps only its owner, holder and scope, and
 * reading changes none of them. Whether a handle was left empty is not judged while reading:
 * CheckFilled does that, and belongs after the last read, since a later entry may still fill it.
 */
#include "platform/scene/content/FieldReader.h"

#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/core/text/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/content/Assets.h"
#include "platform/scene/content/Templates.h"

namespace vt {
namespace {

using reflect::ClassOf;
using reflect::ClassType;
using reflect::Field;
using Kind = reflect::Type::Kind;

/// "Path/To:Class.Method(argument)", where the path and the argument may be left out.
struct CallText {
    std::string_view path = ".";
    std::string_view className;
    std::string_view methodName;
    std::optional<std::string_view> argument;
};

// The parts are views into the text of `source`, which must outlive them. "A/B:Lamp.Set(3)" gives
// the path "A/B", the class "Lamp", the method "Set" and the argument "3".
CallText SplitCall(const Yaml& source) {
    CallText call;
    std::string_view text = source.Scalar();

    // The argument is cut off first, so that a colon or a dot inside it, as in "Lamp.Set(0.5)", is
    // not taken for one of the call's own. Empty brackets give an argument that is present but
    // empty, which ReadBinding tells apart from none.
    if (const size_t bracket = text.find('('); bracket != std::string_view::npos && text.ends_with(')')) {
        call.argument = text.substr(bracket + 1, text.size() - bracket - 2);
        text = text.substr(0, bracket);
    }
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        call.path = text.substr(0, colon);
        text = text.substr(colon + 1);
    }

    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        source.Fail(fmt::format("\"{}\" is not of the form Class.Method", source.text));
    }
    call.className = text.substr(0, dot);
    call.methodName = text.substr(dot + 1);
    return call;
}

/// The node itself, or its first component of the class.
Object* PartOf(Node& node, const ClassType& wanted) {
    // This asks whether a Node passes as the wanted class, so it holds for Node and its bases, and
    // the components are then not looked at.
    if (ClassOf<Node>().IsA(wanted)) {
        return &node;
    }
    for (Component* component : node.Components()) {
        // The class is that of the object itself, not of the pointer, so a target that names a
        // base class is met by a component derived from it.
        if (reflect::GetClass(typeid(*component)).IsA(wanted)) {
            return component;
        }
    }
    return nullptr;
}

/// Whether the names above `node`, up to `root` and not beyond it, end in `names`.
bool PathEndsIn(const Node& root, const Node* node, std::span<const std::string_view> names) {
    // The names are compared from the last one upwards. For "Panel/Button", a node
    // root/Menu/Panel/Button matches after two steps, while root/Button fails on the second, where
    // it has reached the root. The root's own name can therefore never be part of a tail.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (node == nullptr || node == &root || node->Name() != *name) {
            return false;
        }
        node = node->Parent().Get();
    }
    return true;
}

/// The nodes below `root` whose path ends in `names` and that hold a `target`.
void CollectTails(const Node& root, const Node& node, std::span<const std::string_view> names, const ClassType& target,
                  std::vector<Object*>& found) {
    for (Node* child : node.Children()) {
        if (PathEndsIn(root, child, names)) {
            if (Object* part = PartOf(*child, target)) {
                found.push_back(part);
            }
        }
        // The search goes on below a match as well, so that every candidate is found and an
        // ambiguous path is noticed.
        CollectTails(root, *child, names, target, found);
    }
}

/// The one part below `root` whose path ends in `path`. Fails at `place` when there is none, or more than one.
AnyRef FindByTail(const Yaml& place, const Node* root, std::string_view path, const ClassType& target) {
    std::vector<std::string_view> names;
    for (const auto name : std::views::split(path, '/')) {
        names.emplace_back(name.begin(), name.end());
    }
    std::vector<Object*> found;
    if (root != nullptr) {
        CollectTails(*root, *root, names, target, found);
    }
    if (found.size() == 1) {
        return AnyRef(found.front()->Id());
    }
    if (found.empty()) {
        place.Fail(fmt::format("there is no {} at \"{}\"", target.name, path));
    }

    std::vector<std::string> paths;
    for (const Object* part : found) {
        // PartOf returns either a component or the node itself, so whatever is not a Component
        // here is a Node. Both are shown by the path of their node.
        const auto* component = dynamic_cast<const Component*>(part);
        paths.push_back(component != nullptr ? component->GetNode().Path() : static_cast<const Node*>(part)->Path());
    }
    place.Fail(fmt::format("\"{}\" could be any of {}: give more of its path", path, Join(paths, ", ")));
}

AnyRef ReadTemplate(const Yaml& source, const ClassType& target) {
    const Yaml* key = source.Find("template");
    // The map may hold nothing but the key, so a further entry beside "template" is an error and
    // is not dropped in silence.
    if (key == nullptr || source.items.size() != 1) {
        source.Fail("expected a path, or {template: key}");
    }
    // An unknown key must be caught here, because Load answers it with an empty Ref, and the
    // result is dereferenced below.
    if (!Templates::Has(key->Scalar())) {
        key->Fail(fmt::format("there is no template \"{}\"", key->text));
    }

    // Load takes a hold that is not given back, so the template stays loaded for as long as the
    // handle may point into it.
    const Object* part = PartOf(*Templates::Load(key->text), target);
    if (part == nullptr) {
        key->Fail(fmt::format("the template \"{}\" has no {}", key->text, target.name));
    }
    return AnyRef(part->Id());
}

/// The fields that the short forms fill: the class's own, or else those of its nearest base that has some.
std::span<const Field> LeadingFields(const ClassType& type) {
    // Example: a class without fields of its own, on a base that declares a and b, on a further
    // base that declares x, has the fields x, a, b. The walk stops at the base with two fields,
    // and the last two of the list are a and b. This needs Fields() to list inherited fields
    // before own ones.
    const ClassType* declaring = &type;
    while (declaring->ownFields.empty() && declaring->Base() != nullptr) {
        declaring = declaring->Base();
    }
    return type.Fields().last(declaring->ownFields.size());
}

/// The path of the first empty handle that must not be empty, from the value down.
std::optional<std::string> FindUnfilled(const reflect::Type& type, const void* value) {
    std::optional<std::string> found;
    // The path is put together on the way back up. An empty handle gives "", the list around it
    // makes that ".2", and the field that holds the list makes it ".targets.2". Once something is
    // found, the remaining steps do nothing, so the first one is reported.
    const auto look = [&](const auto& step, const reflect::Type& innerType, const void* inner) {
        if (!found && (found = FindUnfilled(innerType, inner))) {
            found = fmt::format(".{}{}", step, *found);
        }
    };

    if (type.kind == Kind::Handle && !type.As<HandleType>().optional && !static_cast<const AnyRef*>(value)->WasSet()) {
        found = "";
    } else if (type.kind == Kind::Class) {
        for (const Field& field : type.As<ClassType>().Fields()) {
            look(field.name, field.type(), field.In(value));
        }
    } else if (type.kind == Kind::List) {
        const auto& list = type.As<reflect::ListType>();
        for (size_t i = 0; i < list.size(value); ++i) {
            list.visit(value, i, [&](const void* element) { look(i, list.element(), element); });
        }
    } else if (type.kind == Kind::Box) {
        const auto& box = type.As<reflect::BoxType>();
        // An empty box holds no handle and so passes. The box adds no step of its own to the path.
        found = box.get(value) != nullptr ? FindUnfilled(box.element(), box.get(value)) : std::nullopt;
    }
    return found;
}

}  // namespace

// A field of this type takes what was written as it stands, for a class with a notation of its own.
VT_RECORD(Yaml);

void FieldReader::Read(const Yaml& source, const reflect::Type& type, void* value) const {
    // A null leaves the value as it was, so a default, or what an earlier read put there, stays.
    if (source.IsNull()) {
        return;
    }

    switch (type.kind) {
        case Kind::Class:
            return ReadClass(source, type.As<ClassType>(), value);
        case Kind::List:
            return ReadList(source, type.As<reflect::ListType>(), value);
        case Kind::Map:
            for (const Yaml& entry : source.Map()) {
                const auto& map = type.As<reflect::MapType>();
                // An element that exists already is read over, and keys that the source does not
                // name keep their elements. A map is thus merged, where a list is replaced.
                Read(entry, map.element(), map.findOrAdd(value, entry.key));
            }
            return;
        case Kind::Box:
            return Read(source, type.As<reflect::BoxType>().element(), type.As<reflect::BoxType>().GetOrEmplace(value));
        case Kind::Handle:
            *static_cast<AnyRef*>(value) = ReadHandle(source, reflect::GetClass(type.As<HandleType>().target));
            return;
        case Kind::Event:
            return ReadEvent(source, type.As<EventType>(), *static_cast<AnyEvent*>(value));
        default:
            return ReadScalar(source, type, value);
    }
}

void FieldReader::ReadScalar(const Yaml& source, const reflect::Type& type, void* value) {
    const std::string& text = source.Scalar();
    try {
        // The text reader knows nothing of files, so its errors are raised again at the place of
        // the scalar.
        reflect::ReadText(type, value, text);
    } catch (const std::exception& error) {
        source.Fail(error.what());
    }
}

void FieldReader::ReadClass(const Yaml& source, const ClassType& type, void* value) const {
    // This comes before the look at the source's form, because a Yaml field takes a map, a list or
    // a scalar alike.
    if (&type == &ClassOf<Yaml>()) {
        *static_cast<Yaml*>(value) = source;
    } else if (source.IsMap()) {
        for (const Yaml& entry : source.items) {
            const Field* field = type.FindField(entry.key);
            if (field == nullptr) {
                entry.Fail(fmt::format("{} has no field \"{}\"", type.name, entry.key));
            }
            Read(entry, field->type(), field->In(value));
        }
    } else if (source.IsScalar() && type.fromText != nullptr) {
        ReadScalar(source, type, value);
    } else {
        ReadShortForm(source, type, value);
    }

    // This runs after each form of source, but not for a null, which Read turns away before it
    // gets here.
    if (type.afterRead != nullptr) {
        type.afterRead(value);
    }
}

// Takes a scalar or a list, as maps are handled by ReadClass. With the fields x, y and z, the list
// [1, 2] sets x and y and leaves z, the scalar 5 sets x alone, and a list of four fails.
void FieldReader::ReadShortForm(const Yaml& source, const ClassType& type, void* value) const {
    const std::span<const Field> fields = LeadingFields(type);
    // When the first field is itself a list, the whole source belongs to it; its items are not
    // spread over the fields.
    const bool isFirstField = source.IsScalar() || (!fields.empty() && fields.front().type().kind == Kind::List);
    const std::span<const Yaml> values = isFirstField ? std::span(&source, 1) : std::span(source.items);
    if (values.size() > fields.size()) {
        source.Fail(fmt::format("{} has only {} fields", type.name, fields.size()));
    }

    for (size_t i = 0; i < values.size(); ++i) {
        Read(values[i], fields[i].type(), fields[i].In(value));
    }
}

void FieldReader::ReadList(const Yaml& source, const reflect::ListType& type, void* list) const {
    const std::vector<Yaml>& items = source.List();
    type.reset(list, items.size());
    // A list of fixed length keeps its own size through the reset, so a different count shows up
    // here: two items for a list of three fail with "expected 3 values".
    if (type.size(list) != items.size()) {
        source.Fail(fmt::format("expected {} values", type.size(list)));
    }

    for (size_t i = 0; i < items.size(); ++i) {
        type.edit(list, i, [&](void* element) { Read(items[i], type.element(), element); });
    }
}

AnyRef FieldReader::ReadHandle(const Yaml& source, const ClassType& target) const {
    // An empty text clears the handle, whereas a null never gets this far and leaves the handle
    // alone.
    if (source.IsScalar() && source.text.empty()) {
        return {};
    }
    // Assets come first because they too may be written as a map, which for other targets can only
    // mean a template. They are given the holder, which may be set where the owner is not.
    if (target.IsA(ClassOf<Asset>())) {
        return Assets::Read(source, target, holder);
    }
    return source.IsMap() ? ReadTemplate(source, target) : FollowPath(source, source.Scalar(), target);
}

// Without an owner there is no scope to search: a Whole reader then fails at `place`, and a
// Fragment gets an empty handle, as it does for any path that it cannot resolve.
AnyRef FieldReader::FollowPath(const Yaml& place, std::string_view path, const ClassType& target) const {
    // As a name in code is, a path is looked up where it stands and then in each enclosing scope.
    for (Node* start = owner; start != nullptr; start = start->Parent().Get()) {
        Node* node = start->Find(path).Get();
        // A node that is found but has no `target` does not end the search; the next enclosing
        // scope is tried.
        if (const Object* part = node != nullptr ? PartOf(*node, target) : nullptr) {
            return AnyRef(part->Id());
        }
    }

    // Else the path may be the tail of one below, so that a screen's parts need not be named from its root, and a
    // part that moves within the screen keeps its references.
    return scope == Scope::Whole ? FindByTail(place, owner, path, target) : AnyRef();
}

void FieldReader::ReadEvent(const Yaml& source, const EventType& type, AnyEvent& event) const {
    // The written calls replace those already bound, so an event that is read twice keeps only the
    // later list.
    event.bindings.clear();
    for (const Yaml& call : source.IsList() ? std::span(source.items) : std::span(&source, 1)) {
        event.bindings.push_back(ReadBinding(call, type));
    }
}

AnyEvent::Binding FieldReader::ReadBinding(const Yaml& source, const EventType& type) const {
    const CallText call = SplitCall(source);
    const ClassType* targetClass = reflect::FindClass(call.className);
    AnyEvent::Binding binding{.method = targetClass != nullptr ? Method::Find(*targetClass, call.methodName) : nullptr};
    // An unknown class and an unlisted method end alike. Past this check targetClass is not null,
    // since a method is only looked up in a class that was found.
    if (binding.method == nullptr) {
        source.Fail(fmt::format("{}.{} is in no method list", call.className, call.methodName));
    }
    static_cast<AnyRef&>(binding.target) = FollowPath(source, call.path, *targetClass);

    const reflect::TypeSource parameter = binding.method->parameter;
    if (call.argument && parameter != nullptr) {
        // The copy carries the text between the brackets but stays a copy of the call's source, so
        // a bad argument is reported where the call is written.
        Yaml argument = source;
        argument.text = *call.argument;
        binding.constant = binding.method->makeArgument();
        Read(argument, parameter(), binding.constant.get());
    } else if (call.argument) {
        // Empty brackets count as an argument too, so "Lamp.Toggle()" fails here if Toggle has no
        // parameter; it must be written without them.
        source.Fail(fmt::format("{} takes no argument", call.methodName));
    } else if (parameter != nullptr && (type.argument == nullptr || &type.argument() != &parameter())) {
        source.Fail(fmt::format("{} needs an argument that this event does not give", call.methodName));
    }
    return binding;
}

void FieldReader::CheckFilled(const Yaml& place, const ClassType& type, const void* value) {
    if (const auto path = FindUnfilled(type, value)) {
        place.Fail(fmt::format("{}{} is left empty", type.name, *path));
    }
}

}  // namespace vt
