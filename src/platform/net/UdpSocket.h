#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/core/codec/Bytes.h"
#include "platform/net/Endpoint.h"
#include "platform/net/RemoteHost.h"

namespace vt {

class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An IPv4 datagram socket. Any thread may use it, and only closing ever waits. Failures throw SocketError.
class UdpSocket {
public:
    /// The bytes are valid only during the call.
    using Receiver = std::function<void(ByteView datagram, Endpoint sender)>;

    explicit UdpSocket(Endpoint bindTo);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    /// Where the socket is bound, with the port that it was given.
    Endpoint Local() const;

    /// Hands every datagram to `receiver`, one at a time, on a thread of the socket's own, until the socket closes.
    /// An exception that it throws is logged. A socket has one receiver for life.
    void StartReceiving(Receiver receiver);

    void Send(Endpoint target, ByteView datagram);

    /// While the host's address is being looked up, the datagram waits for it. Throws if the look-up has failed.
    void Send(const RemoteHost& host, ByteView datagram);

    /// Frees the port. The receiver may close, or even destroy, its own socket. Anybody else waits here for a running
    /// call of the receiver to return, and so must not hold a lock that the receiver takes.
    void Close();

private:
    class Port;

    std::shared_ptr<Port> port;
};

}  // namespace vt
