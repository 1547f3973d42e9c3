#pragma once

#include <chrono>

namespace vt {

/// Tells whoever drives a virtual clock when the network has caught up, so that frames which take no real time do not
/// outrun a server in the same process. Any thread may use it.
///
/// Traffic is settled when no host name is being looked up, every HTTP request has posted its end to the main thread,
/// the callback has returned for every datagram sent between this process's own sockets, and every datagram sent to
/// another program on this machine has had an answer or has waited long enough for one.
class Traffic {
public:
    /// Keeps the traffic unsettled for as long as it lives. Work that causes more work starts that before it ends.
    class Pending {
    public:
        Pending();
        Pending(const Pending&) = delete;
        ~Pending();
    };

    /// Returns whether it settled within `limit` of real time. Settled traffic costs no system call, and a limit of
    /// zero only asks.
    static bool WaitUntilSettled(std::chrono::milliseconds limit);
};

}  // namespace vt
