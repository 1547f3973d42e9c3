#pragma once

#include <optional>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// Single raw LZ4 blocks: no frame, no header and no stored length. The caller owns the output area, since only it
/// can guess how much a block holds.
class Lz4 {
public:
    /// The most that `size` bytes can grow to when they are encoded.
    static size_t MaxEncodedSize(size_t size);

    /// Returns the length of the block. Throws std::length_error if `output` is too small, which one of
    /// MaxEncodedSize never is.
    static size_t Encode(ByteView input, std::span<uint8_t> output);

    /// Returns the decoded length, or nothing if the block is invalid or does not fit: the two look alike.
    static std::optional<size_t> Decode(ByteView block, std::span<uint8_t> output);
};

}  // namespace vt
