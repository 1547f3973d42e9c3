#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/animation/AnimationController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/content/Assets.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/TreeBuilder.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

using reflect::ClassType;
using reflect::Field;
using Kind = reflect::Type::Kind;

/// What the game's own content fills in, gathered from every tree and asset that it ships: the components that it
/// places, the handles that it sets where it may leave them empty, and the methods that it calls.
class BindingSweep {
public:
    void VisitTree(const Node& node) {
        for (const Component* component : node.Components()) {
            if (const ClassType* type = reflect::FindClass(typeid(*component))) {
                placed.insert(type);
                VisitObject(*type, component);
            }
        }
        for (const Node* child : node.Children()) {
            VisitTree(*child);
        }
    }

    /// Keys each field by the class that declares it, so that a base's field counts as used wherever it is.
    void VisitObject(const ClassType& type, const void* object) {
        for (const ClassType* owner = &type; owner != nullptr; owner = owner->Base()) {
            for (const Field& own : owner->ownFields) {
                const Field* field = type.FindField(own.name);
                Look(fmt::format("{}.{}", owner->name, own.name), field->type(), field->In(object));
            }
        }
    }

    std::set<const ClassType*> placed;
    /// "Class.field" of every handle or list of handles that may stay empty, and whether content fills any.
    std::map<std::string, bool> filled;
    std::set<const Method*> bound;
    std::set<std::string, std::less<>> animationEvents;

private:
    void Note(const std::string& key, bool set) {
        bool& any = filled[key];
        any = any || set;
    }

    void Look(const std::string& key, const reflect::Type& type, const void* value) {
        switch (type.kind) {
            case Kind::Handle:
                return LookAtHandle(key, type.As<HandleType>(), *static_cast<const AnyRef*>(value));
            case Kind::Event:
                for (const AnyEvent::Binding& binding : static_cast<const AnyEvent*>(value)->bindings) {
                    bound.insert(binding.method);
                }
                return;
            case Kind::Class:
                return VisitObject(type.As<ClassType>(), value);
            case Kind::List:
                return LookAtList(key, type.As<reflect::ListType>(), value);
            case Kind::Box:
                if (const void* inner = type.As<reflect::BoxType>().get(value)) {
                    Look(key, type.As<reflect::BoxType>().element(), inner);
                }
                return;
            default:
                return;
        }
    }

    void LookAtHandle(const std::string& key, const HandleType& type, const AnyRef& handle) {
        if (type.optional) {
            Note(key, handle.WasSet());
        }
        if (const auto* controller = dynamic_cast<const AnimationController*>(ObjectTable::Find(handle.Id()))) {
            for (const AnimationState& state : controller->States()) {
                for (const AnimationEvent& event : state.events) {
                    animationEvents.insert(event.method);
                }
            }
        }
    }

    void LookAtList(const std::string& key, const reflect::ListType& list, const void* value) {
        if (list.element().kind == Kind::Handle) {
            Note(key + "[]", list.size(value) > 0);
        }
        for (size_t i = 0; i < list.size(value); ++i) {
            list.visit(value, i, [&](const void* element) { Look(key + "[]", list.element(), element); });
        }
    }
};

/// The game's content, less the fixtures that tests add beside it.
bool IsGameContent(std::string_view key) {
    return !Content::PathOf(key).string().starts_with((Content::SourceFolder() / "tests").string());
}

void SweepTrees(BindingSweep& sweep) {
    using enum FieldReader::Scope;
    for (const auto& [folder, scope] :
         {std::pair{"scenes/", Whole}, {"templates/", Whole}, {"screens/", Fragment}, {"widgets/", Fragment}}) {
        for (const std::string& key : Content::Keys(folder)) {
            if (IsGameContent(key)) {
                const Ref<Node> tree = LoadTree(key, scope);
                sweep.VisitTree(*tree);
                DestroyNow(tree);
            }
        }
    }
}

void SweepAssets(BindingSweep& sweep) {
    // For each folder of assets, the most general class that is kept there.
    std::map<std::string_view, const ClassType*> folders;
    for (const ClassType* type : reflect::AllClasses()) {
        if (!type->contentFolder.empty() && type->Base()->contentFolder != type->contentFolder) {
            folders[type->contentFolder] = type;
        }
    }
    for (const auto& [folder, type] : folders) {
        for (const std::string& key : Content::Keys(std::string(folder) + "/")) {
            if (IsGameContent(key) && Content::PathOf(key).extension() == ".yaml") {
                const Ref<Object> asset = Assets::Load(*type, key.substr(folder.size() + 1));
                if (const Object* object = ObjectTable::Find(asset.Id())) {
                    sweep.VisitObject(reflect::GetClass(typeid(*object)), object);
                }
            }
        }
    }
}

/// The names that the sources under `folder` give the classes that they describe, as written there.
std::set<std::string, std::less<>> DescribedIn(const std::filesystem::path& folder) {
    std::set<std::string, std::less<>> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") {
            continue;
        }
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string source = text.str();
        for (const std::string_view macro : {"VT_CLASS(", "VT_RECORD(", "VT_METHODS("}) {
            for (size_t at = source.find(macro); at != std::string::npos; at = source.find(macro, at + 1)) {
                const size_t begin = source.find_first_not_of(" \n", at + macro.size());
                const size_t end = source.find_first_of(",)", begin);
                std::string_view name = std::string_view(source).substr(begin, end - begin);
                if (const size_t scope = name.rfind("::"); scope != std::string_view::npos) {
                    name.remove_prefix(scope + 2);
                }
                names.emplace(name);
            }
        }
    }
    return names;
}

/// What the sweep finds unused, as "component Name", "field Class.field" and "method Class.Name".
std::set<std::string> Unused(const BindingSweep& sweep) {
    std::set<std::string> unused;
    const ClassType& component = reflect::ClassOf<Component>();
    // A class that only tests describe is a test's probe, which no content of the game is meant to use.
    const std::set<std::string, std::less<>> game = DescribedIn(Content::SourceFolder() / "src");
    const std::set<std::string, std::less<>> tests = DescribedIn(Content::SourceFolder() / "tests");
    for (const ClassType* type : reflect::AllClasses()) {
        if (tests.contains(type->name) && !game.contains(type->name)) {
            continue;
        }
        if (type->IsA(component) && type->create != nullptr && !sweep.placed.contains(type)) {
            unused.insert(fmt::format("component {}", type->name));
        }
        for (const Method& method : Method::ListedBy(*type)) {
            if (!sweep.bound.contains(&method) && !sweep.animationEvents.contains(method.name)) {
                unused.insert(fmt::format("method {}.{}", type->name, method.name));
            }
        }
    }
    for (const auto& [key, set] : sweep.filled) {
        if (!set) {
            unused.insert("field " + key);
        }
    }
    return unused;
}

/// The entries of the list of what may stay unused, each with the reason after a colon.
std::map<std::string, std::string> Allowed(const std::filesystem::path& path) {
    std::map<std::string, std::string> allowed;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const size_t colon = line.find(": ");
        const std::string entry = line.substr(0, colon);
        allowed[entry] = colon != std::string::npos ? line.substr(colon + 2) : "";
    }
    return allowed;
}

using ContentBindings = EngineTest;

// A screen that forgets a widget, a scene that leaves out a component or a button bound to nothing shows here.
TEST_F(ContentBindings, UseEveryComponentFieldAndMethodOrSayWhyNot) {
    BindingSweep sweep;
    SweepTrees(sweep);
    SweepAssets(sweep);
    const std::set<std::string> unused = Unused(sweep);

    const std::filesystem::path listPath = Content::SourceFolder() / "tests/platform/scene/unused.txt";
    const std::map<std::string, std::string> allowed = Allowed(listPath);
    for (const std::string& entry : unused) {
        EXPECT_TRUE(allowed.contains(entry))
            << entry << " is used by no content: use it, or give the reason in " << listPath.string();
    }
    for (const auto& [entry, reason] : allowed) {
        EXPECT_TRUE(unused.contains(entry)) << entry << " is used now: take it off " << listPath.string();
        EXPECT_FALSE(reason.empty()) << entry << " has no reason in " << listPath.string();
    }
}

}  // namespace
}  // namespace vt
