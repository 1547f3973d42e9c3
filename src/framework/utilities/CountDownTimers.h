#pragma once

#include <functional>

#include "platform/core/date/DateTime.h"
#include "platform/scene/Ref.h"

namespace vt {

class Component;

/// The one ticker behind every countdown label, so that labels change once a second and all together.
class CountDownTimers {
public:
    /// Replaces the owner's earlier countdown. Nothing is registered for an end that has passed, and the earlier
    /// countdown stops. The callbacks are dropped with their owner, so they may capture its `this`.
    static void Register(Ref<Component> owner, DateTime endTime, std::function<void()> tickCallback,
                         std::function<void()> endCallback);
};

}  // namespace vt
