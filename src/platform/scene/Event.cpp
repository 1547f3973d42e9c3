/*
 * Keeps who hears an event and calls them: first the bindings from content, then the listeners
 * added by code. A listener falls silent once its owner component is gone, and each call runs
 * inside its receiver's Guard, so a standard exception from one does not stop the rest.
 */
#include "platform/scene/Event.h"

#include "platform/scene/Method.h"

namespace vt {

std::vector<Ref<Component>> AnyEvent::ListenerOwners() const {
    std::vector<Ref<Component>> owners;
    for (const Listener& listener : listeners) {
        if (listener.owner) {
            owners.push_back(listener.owner);
        }
    }
    return owners;
}

void AnyEvent::StopListening(const AnyRef& owner) {
    std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
}

void AnyEvent::AddListener(Ref<Component> owner, std::function<void(const void*)> callback) {
    // Entries of dead owners are cleared out here, so repeated listening by short-lived components
    // does not pile up.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    listeners.push_back({owner, std::move(callback)});
}

void AnyEvent::Raise(const void* argument) const {
    // The lists are copied, because a call may change them.
    for (const Binding& binding : std::vector(bindings)) {
        // Looked up at its turn, so a target destroyed by an earlier call is skipped.
        if (Component* target = binding.target.Get()) {
            const void* passed = binding.constant ? binding.constant.get() : argument;
            target->Guard([&] { binding.method->call(*target, passed); });
        }
    }
    for (const Listener& listener : std::vector(listeners)) {
        if (Component* owner = listener.owner.Get()) {
            owner->Guard([&] { listener.callback(argument); });
        }
    }
}

void Event<void>::Listen(Ref<Component> owner, std::function<void()> callback) {
    AddListener(owner, [callback = std::move(callback)](const void*) { callback(); });
}

const reflect::Type& Event<void>::ReflectedType() {
    static constexpr EventType kType{{reflect::Type::Kind::Event}, nullptr};
    return kType;
}

}  // namespace vt
