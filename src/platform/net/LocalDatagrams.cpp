#include "platform/net/LocalDatagrams.h"

#include <algorithm>

namespace vt {

LocalDatagrams& LocalDatagrams::Instance() {
    // Never destroyed, because a socket that a static object owns closes after this would be gone.
    static auto* instance = new LocalDatagrams;
    return *instance;
}

void LocalDatagrams::AddReceiver(Endpoint receiver) {
    const std::scoped_lock lock(mutex);
    receivers.try_emplace(receiver);
}

void LocalDatagrams::RemoveReceiver(Endpoint receiver) {
    const std::scoped_lock lock(mutex);
    receivers.erase(receiver);
}

void LocalDatagrams::Expect(Endpoint target, Endpoint sender) {
    const std::scoped_lock lock(mutex);
    auto* expected = ExpectedBy(target);
    if (!expected && target.IsLoopback()) {
        expected = ExpectedBy(Endpoint::Any(target.port));
    }
    if (expected) {
        expected->emplace_back(sender.port);
    } else if (auto* answers = ExpectedBy(sender); answers && target.IsLoopback()) {
        // A server in another process answers on its own clock, which frames that take no real time would outrun.
        answers->emplace_back(target.port);
    }
}

void LocalDatagrams::Handled(Endpoint receiver, Endpoint sender) {
    const std::scoped_lock lock(mutex);
    if (auto* expected = ExpectedBy(receiver)) {
        const auto oldest = std::ranges::find(*expected, sender.port, &Expected::senderPort);
        if (oldest != expected->end()) {
            expected->erase(oldest);
        }
    }
}

void LocalDatagrams::GiveUpOnOverdue(Endpoint receiver) {
    const std::scoped_lock lock(mutex);
    if (auto* expected = ExpectedBy(receiver)) {
        const auto now = std::chrono::steady_clock::now();
        expected->remove_if([now](const Expected& datagram) { return datagram.overdueAt <= now; });
    }
}

std::list<LocalDatagrams::Expected>* LocalDatagrams::ExpectedBy(Endpoint receiver) {
    const auto entry = receivers.find(receiver);
    return entry == receivers.end() ? nullptr : &entry->second;
}

}  // namespace vt
