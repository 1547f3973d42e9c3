#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "platform/core/reflect/Describe.h"

namespace vt::reflect {
namespace {

struct Registry {
    std::deque<std::string> names;
    std::unordered_map<std::type_index, ClassType> classes;
    std::unordered_map<std::type_index, EnumType> enums;
    std::unordered_map<std::string_view, const ClassType*> classesByName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string FullName(const std::type_info& id) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : id.name();
}

/// Only classes that are not nested in another can be asked for by name: many classes have a `State` or an `Entry`.
bool IsTopLevel(const std::type_info& id, const std::string& shortName) {
    const std::string fullName = FullName(id);
    return fullName == "vt::" + shortName || fullName == "vt::(anonymous namespace)::" + shortName;
}

std::string_view TakeName(std::string_view& names) {
    constexpr std::string_view kSeparators = ", ";
    names.remove_prefix(names.find_first_not_of(kSeparators));
    const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
    names.remove_prefix(name.size());
    return name;
}

}  // namespace

void AddClass(ClassType type) {
    Registry& registry = TheRegistry();
    const std::type_info& id = *type.id;
    const std::string& name = registry.names.emplace_back(ShortName(id));
    type.name = name;

    const ClassType& added = registry.classes.emplace(id, std::move(type)).first->second;
    if (IsTopLevel(id, name)) {
        registry.classesByName.emplace(name, &added);
    }
}

void AddEnum(const std::type_info& id, IntegerType storage, std::string_view names, std::span<const int64_t> values) {
    Registry& registry = TheRegistry();
    EnumType type{storage, registry.names.emplace_back(ShortName(id))};
    type.kind = Type::Kind::Enum;
    for (const int64_t value : values) {
        type.members.push_back({TakeName(names), value});
    }
    registry.enums.emplace(id, std::move(type));
}

const ClassType* FindClass(const std::type_info& id) {
    const auto& classes = TheRegistry().classes;
    const auto found = classes.find(id);
    return found != classes.end() ? &found->second : nullptr;
}

const ClassType* FindClass(std::string_view name) {
    const auto& classes = TheRegistry().classesByName;
    const auto found = classes.find(name);
    return found != classes.end() ? found->second : nullptr;
}

std::vector<const ClassType*> AllClasses() {
    std::vector<const ClassType*> classes;
    for (const auto& [id, type] : TheRegistry().classes) {
        classes.push_back(&type);
    }
    return classes;
}

const ClassType& GetClass(const std::type_info& id) {
    if (const ClassType* type = FindClass(id)) {
        return *type;
    }
    throw std::logic_error(FullName(id) + " has no VT_RECORD or VT_CLASS list");
}

const EnumType& GetEnum(const std::type_info& id) {
    const auto& enums = TheRegistry().enums;
    if (const auto found = enums.find(id); found != enums.end()) {
        return found->second;
    }
    throw std::logic_error(FullName(id) + " has no VT_ENUM list");
}

std::string ShortName(const std::type_info& id) {
    std::string name = FullName(id);
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace vt::reflect
