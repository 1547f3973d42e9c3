#pragma once

#include <typeinfo>

#include "framework/component/Capability.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace vt {

struct SingletonFlags {
    /// The component outlives scene loads, and a later one destroys itself instead of taking over.
    bool KeepAcrossLoads = false;
    bool DisableAtWake = false;
    /// A subclass of T does not register.
    bool PreventInherited = false;
};

/// Makes the one component of a class reachable from anywhere, from the moment it wakes.
///
///     Singleton<Game> singleton{{.KeepAcrossLoads = true}};   // and `singleton` goes into the field list
///     Singleton<Game>::DoIfNotNull([](Game& game) { ... });
template <class T>
class Singleton : public CapabilityOf<T> {
public:
    explicit Singleton(SingletonFlags flags = {}) : flags(flags) {}

    /// The registration outlives the component, which then tests as none, and goes with the engine.
    static Ref<T> Instance() { return instance; }

    template <class Action>
    static void DoIfNotNull(Action&& action) {
        if (T* live = instance.Get()) {
            action(*live);
        }
    }

    void SetMaster(T& owner) override {
        CapabilityOf<T>::SetMaster(owner);
        if (flags.PreventInherited && typeid(owner) != typeid(T)) {
            return;
        }

        Node& node = owner.GetNode();
        if (flags.KeepAcrossLoads && instance.WasSet()) {
            Destroy(node);
            return;
        }

        if (flags.KeepAcrossLoads) {
            Scene::KeepAcrossLoads(node);
        }
        if (flags.DisableAtWake) {
            node.SetActive(false);
        }
        instance = owner;
        [[maybe_unused]] static const bool forgotten = Engine::ForgetAtEnd([] { instance = {}; });
    }

private:
    static inline Ref<T> instance;

    SingletonFlags flags;
};

}  // namespace vt
