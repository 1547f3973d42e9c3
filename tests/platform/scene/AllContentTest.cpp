#include <map>

#include "platform/scene/Event.h"
#include "platform/scene/content/Assets.h"
#include "platform/scene/content/Compose.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/TreeBuilder.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

using AllContent = EngineTest;

bool IsYaml(const std::string& key) {
    return Content::PathOf(key).extension() == ".yaml";
}

/// For each folder of assets, the most general class that is kept there.
std::map<std::string_view, const reflect::ClassType*> AssetClassesByFolder() {
    std::map<std::string_view, const reflect::ClassType*> classes;
    for (const reflect::ClassType* type : reflect::AllClasses()) {
        if (!type->contentFolder.empty() && type->Base()->contentFolder != type->contentFolder) {
            classes[type->contentFolder] = type;
        }
    }
    return classes;
}

}  // namespace

TEST_F(AllContent, EveryTreeLoads) {
    using enum FieldReader::Scope;
    for (const auto& [folder, scope] :
         {std::pair{"scenes/", Whole}, {"templates/", Whole}, {"screens/", Fragment}, {"widgets/", Fragment}}) {
        for (const std::string& key : Content::Keys(folder)) {
            EXPECT_NO_THROW(DestroyNow(LoadTree(key, scope))) << key;
        }
    }
}

TEST_F(AllContent, EveryAssetLoads) {
    for (const auto& [folder, type] : AssetClassesByFolder()) {
        for (const std::string& key : Content::Keys(std::string(folder) + "/")) {
            // Among the settings, a file that is not YAML is a text that the game reads by itself.
            if (IsYaml(key) || folder != Asset::kContentFolder) {
                EXPECT_NO_THROW(Assets::Load(*type, key.substr(folder.size() + 1))) << key;
            }
        }
    }
}

// A missing list would otherwise show only when that very field is first loaded or saved.
TEST(AllClasses, HaveListsForTheTypesOfTheirFields) {
    const std::function<void(const reflect::Type&)> resolve = [&](const reflect::Type& type) {
        if (type.kind == reflect::Type::Kind::List) {
            resolve(type.As<reflect::ListType>().element());
        } else if (type.kind == reflect::Type::Kind::Map) {
            resolve(type.As<reflect::MapType>().element());
        } else if (type.kind == reflect::Type::Kind::Box) {
            resolve(type.As<reflect::BoxType>().element());
        } else if (type.kind == reflect::Type::Kind::Handle) {
            reflect::GetClass(type.As<HandleType>().target);
        }
    };

    for (const reflect::ClassType* type : reflect::AllClasses()) {
        for (const reflect::Field& field : type->Fields()) {
            EXPECT_NO_THROW(resolve(field.type())) << type->name << "." << field.name;
        }
    }
}

}  // namespace vt
