#pragma once

#include <vector>

#include "framework/component/Capability.h"
#include "platform/scene/Engine.h"

namespace vt {

/// Makes every component of a class reachable from anywhere, from the moment it wakes.
template <class T>
class Multiton : public CapabilityOf<T> {
public:
    /// In the order in which they woke. Destroyed ones stay until DoIfNotNull has met them.
    static std::vector<Ref<T>> Instance() { return instances; }

    /// The action may create and destroy components; new ones are first reached by the next call.
    template <class Action>
    static void DoIfNotNull(Action&& action) {
        for (const Ref<T>& registered : Instance()) {
            if (T* live = registered.Get()) {
                action(*live);
            }
        }
        std::erase_if(instances, [](const Ref<T>& registered) { return !registered; });
    }

    void SetMaster(T& owner) override {
        CapabilityOf<T>::SetMaster(owner);
        instances.emplace_back(owner);
        [[maybe_unused]] static const bool forgotten = Engine::ForgetAtEnd([] { instances.clear(); });
    }

private:
    static inline std::vector<Ref<T>> instances;
};

}  // namespace vt
