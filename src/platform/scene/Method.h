#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Component.h"

/// Lists the methods of a component that content, animations and the phone may call by name. Each takes one argument
/// or none. One that returns a Routine is started on the component.
///
///     VT_METHODS(PopupInbox, OnClose, OnTab);
#define VT_METHODS(Class, ...)                                                                 \
    template <>                                                                                \
    struct Described<Class, ::vt::Method> {                                                    \
        using Self = Class;                                                                    \
        static inline const bool registered =                                                  \
            ::vt::Method::Register(typeid(Self), {VT_FOR_EACH(VT_METHOD_ENTRY, __VA_ARGS__)}); \
    }

#define VT_METHOD_ENTRY(method) ::vt::Method::Of<Self, &Self::method>(#method)

namespace vt {

namespace detail {

template <class Result, class Class, class... Args>
auto ParameterOf(Result (Class::*)(Args...)) -> std::tuple<std::remove_cvref_t<Args>...>;
template <class Result, class Class, class... Args>
auto ParameterOf(Result (Class::*)(Args...) const) -> std::tuple<std::remove_cvref_t<Args>...>;

template <class Call>
void CallOrStart(Component& target, Call call) {
    if constexpr (std::is_same_v<decltype(call()), Routine>) {
        target.StartRoutine(call());
    } else {
        call();
    }
}

}  // namespace detail

/// One entry of a VT_METHODS list.
struct Method {
    std::string_view name;
    reflect::TypeSource parameter = nullptr;  ///< null for a method without one
    std::shared_ptr<void> (*makeArgument)() = nullptr;
    void (*call)(Component& target, const void* argument) = nullptr;

    /// Looks in the class and then in its bases.
    static const Method* Find(const reflect::ClassType& type, std::string_view name);
    /// The class's own list, without those of its bases.
    static std::span<const Method> ListedBy(const reflect::ClassType& type);

    static bool Register(const std::type_info& id, std::initializer_list<Method> methods);

    template <class T, auto member>
    static Method Of(std::string_view name) {
        using Parameters = decltype(detail::ParameterOf(member));
        static_assert(std::tuple_size_v<Parameters> <= 1,
                      "A method that is called by name takes one argument at most.");

        Method method{name};
        if constexpr (std::tuple_size_v<Parameters> == 0) {
            method.call = [](Component& target, const void*) {
                detail::CallOrStart(target, [&] { return (static_cast<T&>(target).*member)(); });
            };
        } else {
            using Parameter = std::tuple_element_t<0, Parameters>;
            using Argument = std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, Parameter>;
            method.parameter = &reflect::TypeOf<Argument>;
            method.makeArgument = []() -> std::shared_ptr<void> { return std::make_shared<Argument>(); };
            method.call = [](Component& target, const void* argument) {
                const auto& value = *static_cast<const Argument*>(argument);
                detail::CallOrStart(target, [&] { return (static_cast<T&>(target).*member)(value); });
            };
        }
        return method;
    }
};

/// Calls the listed method of this name on each of the node's components that has one, reading `argument` as the
/// method's parameter. False when none has it.
bool SendMessage(Node& node, std::string_view methodName, std::string_view argument = {});

}  // namespace vt
