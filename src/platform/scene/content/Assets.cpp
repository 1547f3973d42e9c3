/*
 * Turns content files and YAML spelled out in fields into asset objects. Load answers from the
 * cache or creates the asset: a YAML file is composed and names its own class, while another kind
 * of file goes to ReadFile of the requested type. Read takes a field's value, which is either a
 * name for Load or an asset in place, which is not cached. Both ways end in FillOrDiscard, which
 * calls OnLoaded or destroys the asset. An override reaches only loads that come after it.
 */
#include "platform/scene/content/Assets.h"

#include <map>

#include <fmt/format.h>

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Compose.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/FieldReader.h"

namespace vt {
namespace {

using reflect::ClassType;

struct AssetCache : System {
    // Keyed by folder and name, such as settings/Main. A handle that has gone empty counts as not
    // loaded.
    std::map<std::string, Ref<Asset>, std::less<>> loaded;
    // One key may have several overrides. Equal keys keep their order of insertion, so the later
    // override wins.
    std::multimap<std::string, Yaml, std::less<>> overrides;
};

Asset& CreateAsset(const ClassType& type, const Yaml& place) {
    const ClassType& base = reflect::ClassOf<Asset>();
    if (!type.IsA(base) || type.create == nullptr) {
        place.Fail(fmt::format("{} is not an asset that can be created", type.name));
    }
    return ObjectTable::Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(type.Upcast(type.create(), base))));
}

// Layers are read in order, so a field in a later one overwrites the earlier value. CheckFilled
// waits for the last layer, since any of them may supply a field. The cast to void* gives the
// address of the whole object, which is what the runtime class in `type` describes.
void Fill(Asset& asset, const std::vector<Yaml>& layers, Node* holder = nullptr) {
    const ClassType& type = reflect::GetClass(typeid(asset));
    for (const Yaml& layer : layers) {
        FieldReader::HeldBy(holder).Read(layer, type, dynamic_cast<void*>(&asset));
    }
    FieldReader::CheckFilled(layers.front(), type, dynamic_cast<void*>(&asset));
}

const ClassType& ClassNamedBy(const Yaml& document) {
    const std::vector<Yaml>& entries = document.Map();
    const ClassType* type = entries.empty() ? nullptr : reflect::FindClass(entries.front().key);
    // Compose may leave the same class key in the result more than once, so the first and last
    // keys are compared and the entries are not counted.
    if (type == nullptr || entries.back().key != type->name) {
        document.Fail("an asset file holds one entry, which is named for the asset's class");
    }
    return *type;
}

/// An asset that is spelled out in place may be written as its file would be, and so be of a subclass.
const ClassType* SubclassNamedBy(const Yaml& source, const ClassType& type) {
    const bool hasOneEntry = source.IsMap() && source.items.size() == 1;
    const ClassType* named = hasOneEntry ? reflect::FindClass(source.items.front().key) : nullptr;
    return named != nullptr && named->IsA(type) ? named : nullptr;
}

/// A new asset that cannot be filled goes at once.
template <class Filler>
Ref<Asset> FillOrDiscard(Asset& asset, Filler fill) {
    try {
        fill();
        asset.OnLoaded();
    } catch (...) {
        // This also empties the handle in the cache, so the next Load tries again instead of
        // returning a half-filled asset.
        DestroyNow(asset);
        throw;
    }
    return asset;
}

/// The asset is cached before it is filled, so that assets may refer to one another.
template <class Filler>
Ref<Asset> Remember(const std::string& key, Asset& asset, Filler fill) {
    asset.SetName(key.substr(key.rfind('/') + 1));
    Engine::Use<AssetCache>().loaded[key] = asset;
    return FillOrDiscard(asset, fill);
}

Ref<Asset> LoadYaml(const std::string& key) {
    Yaml document = Compose(key);
    // The asset is loaded once, and some of its files are large.
    Content::Forget(key);
    Asset& asset = CreateAsset(ClassNamedBy(document), document);

    const auto [first, last] = Engine::Use<AssetCache>().overrides.equal_range(key);
    for (auto entry = first; entry != last; ++entry) {
        // An override has no class key, so it may join the layers only after ClassNamedBy has
        // checked the document.
        document.items.push_back(entry->second);
    }
    return Remember(key, asset, [&] { Fill(asset, document.items); });
}

/// An asset spelled out in a field. Its "name" names the asset, and is a field too for a class that has one.
Ref<Asset> ReadInPlace(const Yaml& source, const ClassType& type, Node* holder) {
    Asset& asset = CreateAsset(type, source);
    if (holder != nullptr) {
        holder->HoldAsset(asset);
    }
    Yaml fields = source;
    if (const Yaml* name = source.Find("name")) {
        asset.SetName(name->Scalar());
        if (type.FindField("name") == nullptr) {
            std::erase_if(fields.items, [](const Yaml& entry) { return entry.key == "name"; });
        }
    }
    return FillOrDiscard(asset, [&] { Fill(asset, {std::move(fields)}, holder); });
}

}  // namespace

VT_CLASS(Asset, Object);

void Asset::LetGo() {
    // The asset goes when the count comes down to 0, so each call needs an earlier Hold. An asset
    // that was never held is not destroyed here.
    if (--holders == 0) {
        ObjectTable::Dispose(*this);
    }
}

void Asset::ReadFile(std::string_view key) {
    throw ContentError(fmt::format("{}:0: a {} is written in YAML", Content::PathOf(key).string(), TypeName()));
}

Ref<Asset> Assets::Load(const ClassType& type, std::string_view name) {
    const std::string key = fmt::format("{}/{}", type.contentFolder, name);
    const auto& loaded = Engine::Use<AssetCache>().loaded;
    if (const auto cached = loaded.find(key); cached != loaded.end() && cached->second) {
        return cached->second;
    }

    if (!Content::Has(key)) {
        return {};
    }
    if (Content::PathOf(key).extension() == ".yaml") {
        return LoadYaml(key);
    }

    Asset& asset = CreateAsset(type, {.file = key});
    return Remember(key, asset, [&] { asset.ReadFile(key); });
}

Ref<Asset> Assets::Read(const Yaml& source, const ClassType& type, Node* holder) {
    if (source.IsScalar()) {
        Asset* named = Load(type, source.text).Get();
        if (named == nullptr || !reflect::GetClass(typeid(*named)).IsA(type)) {
            source.Fail(fmt::format("there is no {} \"{}\" in {}/", type.name, source.text, type.contentFolder));
        }
        return named;
    }

    if (const ClassType* subclass = SubclassNamedBy(source, type)) {
        // The entry's value is read afresh, so it may itself be a plain name, which is then looked
        // up in the subclass's folder.
        return Read(source.items.front(), *subclass, holder);
    }
    return ReadInPlace(source, type, holder);
}

void Assets::Override(std::string_view key, std::string_view field, std::string_view value) {
    const std::string origin = fmt::format("the override of {}", field);
    Yaml nested = Yaml::Parse(value, origin);
    // Wraps the value in maps from the last piece of the path to the first. For "audio.volume"
    // with 3, `end` is 12 and `dot` 5, which gives {volume: 3}; then `end` is 5 and no dot is
    // left, so dot + 1 wraps to 0 and the result is {audio: {volume: 3}}.
    for (size_t end = field.size(); end != std::string_view::npos;) {
        const size_t dot = field.substr(0, end).rfind('.');
        nested.key = field.substr(dot + 1, end - dot - 1);
        nested = {.kind = Yaml::Kind::Map, .items = {nested}, .file = nested.file, .line = nested.line};
        end = dot;
    }
    Engine::Use<AssetCache>().overrides.emplace(key, std::move(nested));
}

void Assets::CopyFields(const Asset& original, Asset& copy) {
    reflect::DeepCopy(reflect::GetClass(typeid(copy)), dynamic_cast<const void*>(&original), dynamic_cast<void*>(&copy),
                      [](const reflect::Type& reference, const void* from, void* to) {
                          // Handles are copied as they are, so both assets refer to the same
                          // objects; other kinds of reference are left alone here.
                          if (reference.kind == reflect::Type::Kind::Handle) {
                              *static_cast<AnyRef*>(to) = *static_cast<const AnyRef*>(from);
                          }
                      });
    copy.SetName(original.Name());
    copy.OnLoaded();
}

}  // namespace vt
