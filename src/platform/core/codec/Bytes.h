#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

using Bytes = std::vector<uint8_t>;

/// Bytes that somebody else owns.
using ByteView = std::span<const uint8_t>;

/// Bytes from a file, a server or another player are not what their format promises.
class MalformedDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The "As" conversions borrow and the "To" conversions copy. None of them checks or repairs the encoding.

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

inline Bytes ToBytes(std::string_view text) {
    return ToBytes(AsBytes(text));
}

inline std::string ToText(ByteView bytes) {
    return std::string(AsText(bytes));
}

}  // namespace vt
