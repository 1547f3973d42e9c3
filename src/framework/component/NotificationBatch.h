#pragma once

#include <functional>
#include <vector>

#include "framework/component/BindingMap.h"

namespace vt {

/// Lets many small changes to one data object reach its views as one. For the profile that is also one save, which
/// holds all of the changes or none.
class NotificationBatch {
public:
    /// Runs `work`, and then notifies the views of `data` once if it has asked for that at all. Where `work` draws
    /// views inside a guard, the same guard is given here, so that each view also draws the notification inside it.
    /// A batch inside another for the same data leaves the notification to the outer one, and to its guard.
    template <class Data>
    static void Run(const Data& data, const std::function<void()>& work, const BindingMap::Guard& guard = {}) {
        RunFor(KeyOf(data).value(), work, guard);
    }

    /// For the binding map. True when a running batch has taken the notification over.
    static bool Defers(const BindingKey& key);

private:
    struct Open {
        BindingKey key;
        bool isDue = false;
    };

    static void RunFor(const BindingKey& key, const std::function<void()>& work, const BindingMap::Guard& guard);

    static inline std::vector<Open> open;  ///< the innermost last

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
