#pragma once

#include <atomic>

namespace vt {

/// Whether the device believes that it has a network. It is advice only: sockets and requests try regardless.
class Reachability {
public:
    static bool IsReachable() { return reachable; }

    /// For the host, which knows. Until it says otherwise there is a network, since loopback always is one.
    static void Set(bool isReachable) { reachable = isReachable; }

private:
    static inline std::atomic<bool> reachable = true;
    static const bool forgotten;  ///< goes back to true at the end of each engine
};

}  // namespace vt
