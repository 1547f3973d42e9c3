#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace vt {

/// An IPv4 address and a port, both in the machine's own byte order.
struct Endpoint {
    static constexpr uint32_t kAnyAddress = 0;
    static constexpr uint32_t kLoopbackAddress = 0x7f000001;

    uint32_t address = kAnyAddress;
    uint16_t port = 0;  ///< binding to 0 takes a free port

    static Endpoint Any(uint16_t port = 0) { return {kAnyAddress, port}; }
    static Endpoint Loopback(uint16_t port = 0) { return {kLoopbackAddress, port}; }

    /// Reads a dotted address such as "127.0.0.1". Names are RemoteHost's business.
    static std::optional<Endpoint> Parse(const std::string& address, uint16_t port);

    bool IsLoopback() const { return address >> 24 == kLoopbackAddress >> 24; }

    /// As in "127.0.0.1:9339".
    std::string ToString() const;

    auto operator<=>(const Endpoint&) const = default;
};

}  // namespace vt
