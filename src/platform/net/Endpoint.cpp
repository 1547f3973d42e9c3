/*
 * Converts between dotted IPv4 text and Endpoint, changing from network byte order to the
 * machine's own on the way in and back on the way out.
 */
#include "platform/net/Endpoint.h"

#include <arpa/inet.h>
#include <fmt/format.h>

namespace vt {

std::optional<Endpoint> Endpoint::Parse(const std::string& address, uint16_t port) {
    in_addr parsed;
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) {
        return std::nullopt;
    }
    return Endpoint{ntohl(parsed.s_addr), port};
}

std::string Endpoint::ToString() const {
    const in_addr raw{htonl(address)};
    char dotted[INET_ADDRSTRLEN];
    return fmt::format("{}:{}", inet_ntop(AF_INET, &raw, dotted, sizeof dotted), port);
}

}  // namespace vt
