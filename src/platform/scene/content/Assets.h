#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/reflect/TypeOf.h"
#include "platform/core/yaml/Yaml.h"
#include "platform/scene/Ref.h"

namespace vt {

class Node;

/// Data that nodes share: settings, a sprite, a mesh. Loaded assets live as long as the engine; whoever creates one at
/// run time destroys it. One that a scene or template spells out in place belongs to the node whose field spelled it
/// out and to that node's copies, and goes with the last of them.
class Asset : public Object {
public:
    /// Where files of the class lie below content/. Subclasses may declare another.
    static constexpr std::string_view kContentFolder = "settings";

    /// The last piece of the file's key, or the name that the asset was given.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Reads a file that is not YAML. The default refuses.
    virtual void ReadFile(std::string_view key);
    /// Content has filled in the fields.
    virtual void OnLoaded() {}

    /// Holders share the asset, and the last to let go destroys it. Nodes hold those that their content spells out.
    void Hold() { ++holders; }
    void LetGo();

private:
    std::string name;
    int holders = 0;
};

/// Loads assets by name. A YAML asset file holds one entry, the class with its fields: `GameSettings: {...}`.
class Assets {
public:
    /// The asset at T's folder + "/" + `name`, loaded once. None when there is no such file or it holds another class;
    /// a broken file throws a ContentError.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Load(reflect::ClassOf<T>(), name).template As<T>();
    }

    template <class T, class... Args>
    static Ref<T> Create(Args&&... args) {
        return ObjectTable::Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// A new asset with the listed fields of `original`. The two share whatever assets those refer to.
    template <class T>
    static Ref<T> Copy(const T& original) {
        const Ref<T> copy = Create<T>();
        CopyFields(original, *copy);
        return copy;
    }

    /// Has the YAML asset file of this key load with `field` (which may be a dotted path) set to the YAML `value`.
    static void Override(std::string_view key, std::string_view field, std::string_view value);

    static Ref<Asset> Load(const reflect::ClassType& type, std::string_view name);

    /// The asset that a field names, or a new one that it spells out in place, with an optional "name". A new one, and
    /// any that its own fields spell out, is held by `holder`; without one it lives as long as the engine.
    static Ref<Asset> Read(const Yaml& source, const reflect::ClassType& type, Node* holder = nullptr);

private:
    static void CopyFields(const Asset& original, Asset& copy);
};

}  // namespace vt
