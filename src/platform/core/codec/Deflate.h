#pragma once

#include <optional>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// Raw deflate streams (RFC 1951), without a zlib or gzip wrapper.
class Deflate {
public:
    static Bytes Encode(ByteView input);

    /// Returns nothing if the stream is invalid, is cut short, or holds more than `maxSize` bytes. The limit matters:
    /// a stream can unpack to a thousand times its size.
    static std::optional<Bytes> Decode(ByteView stream, size_t maxSize);
};

}  // namespace vt
