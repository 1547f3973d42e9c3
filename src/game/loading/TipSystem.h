#pragma once

#include <string>

namespace vt {

/// Something to read while waiting.
class TipSystem {
public:
    /// A random tip. Until there is a player to give one to, the publisher's notice.
    static std::string GetTip();
};

}  // namespace vt
