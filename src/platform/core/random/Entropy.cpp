/*
 * Fills plain values with bytes from getentropy and turns them into a seed or a formatted UUID.
 */
#include "platform/core/random/Entropy.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

namespace vt {
namespace {

// Overwrites the raw bytes of `Value`, so it must be a type for which every bit pattern is valid.
// getentropy accepts at most 256 bytes a call.
template <typename Value>
Value FromEntropy() {
    Value value{};
    if (getentropy(&value, sizeof value) != 0) {
        throw std::system_error(errno, std::generic_category(), "The system gave no entropy");
    }
    return value;
}

}  // namespace

int32_t EntropySeed() {
    return FromEntropy<int32_t>();
}

std::string NewUuid() {
    const auto words = FromEntropy<std::array<uint16_t, 8>>();
    // Fixed bits replace random ones: 0xabcd becomes 0x4bcd here, and the variant below turns
    // 0xffff into 0xbfff.
    const int withVersion = 0x4000 | (words[3] & 0x0fff);
    const int withVariant = 0x8000 | (words[4] & 0x3fff);
    return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2],
                       withVersion, withVariant, words[5], words[6], words[7]);
}

}  // namespace vt
