#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Endpoint.h"

namespace vt {

/// A host name and a port whose address is looked up once, in the background. A dotted address is known at once.
/// Copies share the look-up, and any thread may use them: a receive callback can test `host.Address() == sender`.
class RemoteHost {
public:
    RemoteHost(std::string name, uint16_t port);

    const std::string& Name() const;
    bool IsDone() const;

    /// Nothing while the look-up runs, and nothing for good if it fails.
    std::optional<Endpoint> Address() const;

    /// Calls `use` at once if the address is known, and otherwise on the look-up's thread if it is found.
    /// It must not throw.
    void WhenFound(std::function<void(Endpoint)> use) const;

private:
    struct Lookup;

    std::shared_ptr<Lookup> lookup;
};

}  // namespace vt
