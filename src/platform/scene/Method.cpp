/*
 * Finds component methods by name and calls them with an argument read from text. Registration
 * fills one list per class; Find searches from a class up through its bases, and SendMessage uses
 * it on the components of a node.
 */
#include "platform/scene/Method.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vt {
namespace {

// A function-local static, since VT_METHODS registers while statics start and the map must exist
// by then.
std::unordered_map<std::type_index, std::vector<Method>>& MethodLists() {
    static std::unordered_map<std::type_index, std::vector<Method>> lists;
    return lists;
}

void CallWithText(const Method& method, Component& target, std::string_view text) {
    std::shared_ptr<void> argument;
    if (method.parameter != nullptr) {
        argument = method.makeArgument();
        reflect::ReadText(method.parameter(), argument.get(), text);
    }
    method.call(target, argument.get());
}

}  // namespace

VT_METHODS(Component, SetEnabled);

bool Method::Register(const std::type_info& id, std::initializer_list<Method> methods) {
    MethodLists()[id] = methods;
    return true;
}

const Method* Method::Find(const reflect::ClassType& type, std::string_view name) {
    // The index adds an empty list for a class without one; map elements keep their address, so
    // Method pointers handed out earlier stay valid.
    for (const Method& method : MethodLists()[*type.id]) {
        if (method.name == name) {
            return &method;
        }
    }
    return type.Base() != nullptr ? Find(*type.Base(), name) : nullptr;
}

std::span<const Method> Method::ListedBy(const reflect::ClassType& type) {
    const auto found = MethodLists().find(*type.id);
    return found != MethodLists().end() ? std::span<const Method>(found->second) : std::span<const Method>();
}

bool SendMessage(Node& node, std::string_view methodName, std::string_view argument) {
    bool received = false;
    // A copy, since a called method may add or remove components.
    for (Component* component : std::vector(node.Components())) {
        const reflect::ClassType* type = reflect::FindClass(typeid(*component));
        const Method* method = type != nullptr ? Method::Find(*type, methodName) : nullptr;
        if (method != nullptr && component->IsAlive()) {
            // A standard exception from the call is logged by Guard, and the message still counts
            // as received.
            component->Guard([&] { CallWithText(*method, *component, argument); });
            received = true;
        }
    }
    return received;
}

}  // namespace vt
