#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/reflect/TypeOf.h"
#include "platform/scene/Ref.h"

namespace vt {

class Component;
struct Method;

struct EventType : reflect::Type {
    reflect::TypeSource argument;  ///< null for an event without one
};

/// What every Event is, whatever it carries.
class AnyEvent {
public:
    /// A call that content has bound. Copies of the object keep it.
    struct Binding {
        Ref<Component> target;
        const Method* method = nullptr;
        std::shared_ptr<void> constant;  ///< passed in place of the event's own argument
    };

    std::vector<Binding> bindings;

    bool IsHeard() const { return !bindings.empty() || !listeners.empty(); }
    /// The living components that have a listener here.
    std::vector<Ref<Component>> ListenerOwners() const;
    /// Drops the listeners that code has added. Content's bindings stay.
    void ClearListeners() { listeners.clear(); }
    void StopListening(const AnyRef& owner);

protected:
    void AddListener(Ref<Component> owner, std::function<void(const void*)> callback);
    void Raise(const void* argument) const;

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(const void*)> callback;
    };

    std::vector<Listener> listeners;
};

/// Something that happens to a component, with an argument or none, and whoever wants to hear of it.
/// In a field list it lets content bind methods: `onClick: PopupInbox.OnClose`.
/// Each call is guarded, and may destroy the event's own component.
template <class Argument = void>
class Event : public AnyEvent {
public:
    /// The callback is dropped with its owner, so it may capture that owner's `this`.
    void Listen(Ref<Component> owner, std::function<void(const Argument&)> callback) {
        AddListener(owner, [callback = std::move(callback)](const void* argument) {
            callback(*static_cast<const Argument*>(argument));
        });
    }

    void operator()(Argument argument) const { Raise(&argument); }

    static const reflect::Type& ReflectedType() {
        static constexpr EventType kType{{reflect::Type::Kind::Event}, &reflect::TypeOf<Argument>};
        return kType;
    }
};

template <>
class Event<void> : public AnyEvent {
public:
    void Listen(Ref<Component> owner, std::function<void()> callback);
    void operator()() const { Raise(nullptr); }

    static const reflect::Type& ReflectedType();
};

}  // namespace vt
