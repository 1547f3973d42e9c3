#pragma once

#include <chrono>
#include <list>
#include <map>
#include <mutex>

#include "platform/net/Endpoint.h"
#include "platform/net/Traffic.h"

namespace vt {

/// Keeps Traffic unsettled while a datagram is on its way between two sockets of this process, and while a receiver
/// of this process waits for the answer to one that it sent to another program on this machine.
/// Receivers are known by the endpoint that they are bound to. Any thread may use it.
class LocalDatagrams {
public:
    /// How long a receiver with nothing to read waits before it gives up on a datagram. Even loopback drops some, when
    /// the receiver's queue overflows.
    static constexpr std::chrono::milliseconds kPatience{200};

    static LocalDatagrams& Instance();

    void AddReceiver(Endpoint receiver);
    void RemoveReceiver(Endpoint receiver);

    /// Notes a datagram that is about to be sent. It is ignored unless it will reach one of the receivers, or the
    /// sender is a receiver and the target another program on this machine, which may answer.
    void Expect(Endpoint target, Endpoint sender);

    void Handled(Endpoint receiver, Endpoint sender);
    void GiveUpOnOverdue(Endpoint receiver);

private:
    struct Expected {
        explicit Expected(uint16_t senderPort) : senderPort(senderPort) {}

        uint16_t senderPort;  ///< of the datagram on its way
        std::chrono::steady_clock::time_point overdueAt = std::chrono::steady_clock::now() + kPatience;
        Traffic::Pending pending;
    };

    /// Nothing if there is no such receiver.
    std::list<Expected>* ExpectedBy(Endpoint receiver);

    std::mutex mutex;
    std::map<Endpoint, std::list<Expected>> receivers;
};

}  // namespace vt
