/*
 * Sends and receives IPv4 datagrams through a Port that UdpSocket shares with its receiving
 * thread. That thread reads without blocking, hands each datagram to the receiver, and polls when
 * a read yields nothing. Close raises a flag, wakes the thread through an eventfd and waits for it
 * to finish, unless the call comes from that very thread. Sends, deliveries and long waits are
 * also reported to LocalDatagrams under the port's local address.
 */
#include "platform/net/UdpSocket.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include "platform/core/log/Console.h"
#include "platform/core/system/Descriptor.h"
#include "platform/net/LocalDatagrams.h"
#include "platform/net/Traffic.h"

namespace vt {
namespace {

// An IPv4 packet holds at most 65,535 bytes; less 20 for the IP header and 8 for the UDP header,
// this is the largest payload, so the receive buffer never cuts one short.
constexpr size_t kMaxDatagramBytes = 65'507;

sockaddr_in ToAddress(Endpoint endpoint) {
    return {.sin_family = AF_INET, .sin_port = htons(endpoint.port), .sin_addr = {htonl(endpoint.address)}};
}

Endpoint ToEndpoint(const sockaddr_in& address) {
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

// The default argument reads errno at the moment of the call, before formatting the message can
// overwrite it.
[[noreturn]] void ThrowSocketError(std::string_view action, Endpoint endpoint, int code = errno) {
    throw SocketError(
        fmt::format("Cannot {} {}: {}", action, endpoint.ToString(), std::generic_category().message(code)));
}

}  // namespace

/// The socket proper. The receiving thread shares it, so that it outlives a UdpSocket which its receiver destroys.
class UdpSocket::Port : public std::enable_shared_from_this<Port> {
public:
    explicit Port(Endpoint bindTo)
        : handle(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), wakeUp(eventfd(0, EFD_CLOEXEC)) {
        sockaddr_in address = ToAddress(bindTo);
        socklen_t size = sizeof address;
        // getsockname overwrites the address with the real one, so binding to port 0 leaves the
        // port that the system picked in `local`.
        if (!handle || !wakeUp || bind(handle.Number(), Generic(address), size) != 0 ||
            getsockname(handle.Number(), Generic(address), &size) != 0) {
            ThrowSocketError("bind to", bindTo);
        }
        local = ToEndpoint(address);
    }

    Endpoint Local() const { return local; }

    void StartReceiving(Receiver receiver) {
        // Held until the thread's id is stored: the new thread needs this lock to clear the id, so
        // even one that ends at once cannot clear it too early.
        const std::scoped_lock lock(mutex);
        RequireOpen();
        if (receivingThread) {
            throw std::logic_error("The socket has a receiver already");
        }

        // The thread gets its own shared pointer, which keeps the port alive until Serve returns.
        std::thread thread(&Port::Serve, shared_from_this(), std::move(receiver));
        receivingThread = thread.get_id();
        thread.detach();
        LocalDatagrams::Instance().AddReceiver(local);
    }

    void Send(Endpoint target, ByteView datagram) {
        // Keeps Close from closing the handle between the check and the system call.
        const std::scoped_lock lock(mutex);
        RequireOpen();

        // Noted first, since the receiver may be done with it before the system call returns.
        LocalDatagrams::Instance().Expect(target, local);
        sockaddr_in address = ToAddress(target);
        if (sendto(handle.Number(), datagram.data(), datagram.size(), 0, Generic(address), sizeof address) < 0) {
            ThrowSocketError("send to", target);
        }
    }

    void Close() {
        std::unique_lock lock(mutex);
        // Set before anything else, so that when the receiver itself closes the socket, Serve
        // leaves its loop without reading from the closed handle.
        closed = true;
        if (receivingThread && receivingThread != std::this_thread::get_id()) {
            // Nobody reads the eventfd, so it stays readable. A thread that saw `closed` still
            // false and only then polls wakes at once.
            eventfd_write(wakeUp.Number(), 1);
            // Waiting releases the mutex, which Serve needs in order to clear the id.
            stopped.wait(lock, [this] { return !receivingThread; });
        }

        if (handle) {
            LocalDatagrams::Instance().RemoveReceiver(local);
            handle.Close();
        }
    }

    // `closed` is atomic, so this also works without the mutex, as when a datagram waits for a
    // host's address.
    void RequireOpen() const {
        if (closed) {
            throw SocketError("The socket is closed");
        }
    }

private:
    // Owns the receiver, so the function stays alive while it runs even if it destroys its
    // UdpSocket.
    void Serve(Receiver receiver) {
        Bytes buffer(kMaxDatagramBytes);
        while (!closed) {
            sockaddr_in sender;
            socklen_t size = sizeof sender;
            const ssize_t length = recvfrom(handle.Number(), buffer.data(), buffer.size(), 0, Generic(sender), &size);
            // Zero counts as success, since a datagram may be empty.
            if (length >= 0) {
                Deliver(receiver, ByteView(buffer).first(length), ToEndpoint(sender));
            } else {
                WaitForWork();
            }
        }

        // Whatever the receiver holds is let go before Close returns.
        receiver = nullptr;
        const std::scoped_lock lock(mutex);
        receivingThread.reset();
        stopped.notify_all();
    }

    void Deliver(const Receiver& receiver, ByteView datagram, Endpoint sender) {
        // A receiver that closes its socket is still at work, although nothing is expected here any more.
        const Traffic::Pending handling;
        LocalDatagrams::Instance().Handled(local, sender);
        try {
            receiver(datagram, sender);
        } catch (const std::exception& error) {
            Console::Error("Handling a datagram from {} failed: {}", sender.ToString(), error.what());
        }
    }

    void WaitForWork() {
        pollfd sources[] = {{handle.Number(), POLLIN}, {wakeUp.Number(), POLLIN}};
        // A result of 0 means that kPatience passed with neither a datagram nor a wake-up.
        if (poll(sources, std::size(sources), LocalDatagrams::kPatience.count()) == 0) {
            LocalDatagrams::Instance().GiveUpOnOverdue(local);
        }
    }

    Descriptor handle;  ///< closed only by the receiving thread or after it has stopped, so that one needs no lock
    Descriptor wakeUp;
    Endpoint local;
    std::atomic<bool> closed = false;

    std::mutex mutex;
    std::condition_variable stopped;
    std::optional<std::thread::id> receivingThread;
};

UdpSocket::UdpSocket(Endpoint bindTo) : port(std::make_shared<Port>(bindTo)) {}

UdpSocket::~UdpSocket() {
    // Dropping the pointer would not be enough, because the receiving thread holds another one.
    Close();
}

Endpoint UdpSocket::Local() const {
    return port->Local();
}

void UdpSocket::StartReceiving(Receiver receiver) {
    port->StartReceiving(std::move(receiver));
}

void UdpSocket::Send(Endpoint target, ByteView datagram) {
    port->Send(target, datagram);
}

void UdpSocket::Send(const RemoteHost& host, ByteView datagram) {
    if (host.IsDone()) {
        const auto address = host.Address();
        if (!address) {
            throw SocketError(fmt::format("Cannot find the host {}", host.Name()));
        }
        Send(*address, datagram);
        return;
    }

    // Checked now because a failure after the look-up is swallowed.
    port->RequireOpen();
    // The caller's bytes may be gone by the time the address is found, so they are copied. The
    // shared port may outlive the UdpSocket; it is closed by then, and its Send throws into the
    // catch below.
    host.WhenFound([port = port, datagram = ToBytes(datagram)](Endpoint address) {
        try {
            port->Send(address, datagram);
        } catch (const SocketError&) {
            // The sender has moved on, and sees this as it sees any other lost datagram.
        }
    });
}

void UdpSocket::Close() {
    port->Close();
}

}  // namespace vt
