#pragma once

#include "platform/core/reflect/TypeOf.h"
#include "platform/core/yaml/Yaml.h"
#include "platform/scene/Event.h"

namespace vt {

class Node;

/// Reads YAML over a described value. Every mistake is a ContentError with its file and line.
class FieldReader {
public:
    /// A fragment is a file that is meant to be used by others, so its references may lead outside it.
    enum class Scope { Whole, Fragment };

    /// Paths start from `owner`, which also holds the assets that the fields spell out in place. Without one, a handle
    /// can only name an asset or a template.
    explicit FieldReader(Node* owner = nullptr, Scope scope = Scope::Whole)
        : owner(owner), holder(owner), scope(scope) {}

    /// Reads fields that lead to no node, such as an asset's, for a node that holds what they spell out.
    static FieldReader HeldBy(Node* holder) {
        FieldReader reader;
        reader.holder = holder;
        return reader;
    }

    template <class T>
    void Read(const Yaml& source, T& value) const {
        Read(source, reflect::TypeOf<T>(), &value);
    }

    void Read(const Yaml& source, const reflect::Type& type, void* value) const;

    /// Fails at `place` if the value holds an empty handle that is not an OptionalRef.
    static void CheckFilled(const Yaml& place, const reflect::ClassType& type, const void* value);

private:
    static void ReadScalar(const Yaml& source, const reflect::Type& type, void* value);
    void ReadClass(const Yaml& source, const reflect::ClassType& type, void* value) const;
    void ReadShortForm(const Yaml& source, const reflect::ClassType& type, void* value) const;
    void ReadList(const Yaml& source, const reflect::ListType& type, void* list) const;

    AnyRef ReadHandle(const Yaml& source, const reflect::ClassType& target) const;
    AnyRef FollowPath(const Yaml& place, std::string_view path, const reflect::ClassType& target) const;

    void ReadEvent(const Yaml& source, const EventType& type, AnyEvent& event) const;
    AnyEvent::Binding ReadBinding(const Yaml& source, const EventType& type) const;

    Node* owner;
    Node* holder;
    Scope scope;
};

}  // namespace vt
