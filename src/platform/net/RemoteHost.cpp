/*
 * Resolves a host name once on a detached thread and shares the outcome through Lookup. Finish
 * publishes the address and then calls the functions that WhenFound left waiting; once `done` is
 * set, WhenFound calls its function itself. The lookup's mutex guards `done`, `address` and
 * `waiting`, while `name` is constant and needs no lock.
 */
#include "platform/net/RemoteHost.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netdb.h>

#include "platform/net/Traffic.h"

namespace vt {
namespace {

/// Blocks for as long as the name servers take.
std::optional<Endpoint> Resolve(const std::string& name, uint16_t port) {
    // Asking for IPv4 makes the cast to sockaddr_in below valid, and naming one socket type avoids
    // a duplicate result for each type.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) {
        return std::nullopt;
    }

    const Endpoint endpoint{ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr), port};
    freeaddrinfo(found);
    return endpoint;
}

}  // namespace

struct RemoteHost::Lookup {
    void Finish(std::optional<Endpoint> found) {
        std::unique_lock lock(mutex);
        address = found;
        done = true;
        // The functions run after the unlock, since one that calls Address would otherwise lock
        // the same mutex twice. If the look-up failed, they are dropped uncalled.
        const auto users = std::exchange(waiting, {});
        lock.unlock();

        if (found) {
            for (const auto& use : users) {
                use(*found);
            }
        }
    }

    const std::string name;
    std::mutex mutex;
    bool done = false;
    std::optional<Endpoint> address;
    std::vector<std::function<void(Endpoint)>> waiting;
};

RemoteHost::RemoteHost(std::string name, uint16_t port) : lookup(new Lookup{std::move(name)}) {
    if (const auto dotted = Endpoint::Parse(lookup->name, port)) {
        lookup->Finish(dotted);
        return;
    }

    // The system's resolver cannot be interrupted, so nobody ever waits for this thread.
    std::thread([lookup = lookup, port, pending = std::make_unique<Traffic::Pending>()] {
        // The captured `lookup` outlives the RemoteHost if need be. `pending` sits behind a
        // pointer because it can be neither copied nor moved, and it lasts until the waiting
        // functions have returned.
        lookup->Finish(Resolve(lookup->name, port));
    }).detach();
}

const std::string& RemoteHost::Name() const {
    return lookup->name;
}

bool RemoteHost::IsDone() const {
    const std::scoped_lock lock(lookup->mutex);
    return lookup->done;
}

std::optional<Endpoint> RemoteHost::Address() const {
    const std::scoped_lock lock(lookup->mutex);
    return lookup->address;
}

void RemoteHost::WhenFound(std::function<void(Endpoint)> use) const {
    // Testing and queueing under one lock leaves no gap in which Finish could miss the function.
    // The lock ends with the if statement, so Address can take it again below.
    if (const std::scoped_lock lock(lookup->mutex); !lookup->done) {
        lookup->waiting.push_back(std::move(use));
        return;
    }
    if (const auto address = Address()) {
        use(*address);
    }
}

}  // namespace vt
