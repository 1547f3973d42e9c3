#pragma once

#include <functional>
#include <string>

#include "platform/scene/Routine.h"

namespace vt {

/// The calls to the service gateway.
class AWSServer {
public:
    /// `finished` gets the reply's body, which is empty after a failure.
    static Routine GetRemoteSettings(std::function<void(const std::string&)> finished);
};

}  // namespace vt
