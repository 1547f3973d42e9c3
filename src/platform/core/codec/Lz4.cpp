#include "platform/core/codec/Lz4.h"

#include <algorithm>
#include <limits>

#include <lz4.h>

namespace vt {
namespace {

/// The library counts in ints. An oversized input then fails there, as it is past the library's own limit.
int ClampedSize(size_t size) {
    return static_cast<int>(std::min<size_t>(size, std::numeric_limits<int>::max()));
}

}  // namespace

size_t Lz4::MaxEncodedSize(size_t size) {
    return LZ4_compressBound(ClampedSize(size));
}

size_t Lz4::Encode(ByteView input, std::span<uint8_t> output) {
    const int length = LZ4_compress_default(AsText(input).data(), reinterpret_cast<char*>(output.data()),
                                            ClampedSize(input.size()), ClampedSize(output.size()));
    if (length <= 0) {
        throw std::length_error("The LZ4 block does not fit its output area");
    }
    return length;
}

std::optional<size_t> Lz4::Decode(ByteView block, std::span<uint8_t> output) {
    const int length = LZ4_decompress_safe(AsText(block).data(), reinterpret_cast<char*>(output.data()),
                                           ClampedSize(block.size()), ClampedSize(output.size()));
    if (length < 0) {
        return std::nullopt;
    }
    return length;
}

}  // namespace vt
