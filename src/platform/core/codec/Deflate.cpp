/*
 * Packs and unpacks whole buffers through zlib, with one loop, Drain, serving both directions.
 * Encode and Decode each set up a stream over the input, hand its release to a guard and let Drain
 * collect the output chunk by chunk.
 */
#include "platform/core/codec/Deflate.h"

#include <array>
#include <limits>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace vt {
namespace {

constexpr int kRawWindowBits = -MAX_WBITS;  ///< the sign is how zlib is told to leave its wrapper out
constexpr int kMemoryLevel = 8;             ///< zlib's default
constexpr size_t kChunkBytes = 16 * 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input) {
    // zlib counts input in uInt, so a larger size would be cut short by the cast.
    if (input.size() > std::numeric_limits<uInt>::max()) {
        throw std::length_error("Too much input for one deflate stream");
    }
    // The members left out become zero, which makes zlib use its own allocator.
    return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

/// Runs `step` over the whole input. Returns nothing unless the stream ends properly within `maxSize` bytes.
std::optional<Bytes> Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, size_t maxSize) {
    Bytes output;
    std::array<uint8_t, kChunkBytes> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);

        const size_t produced = chunk.size() - stream.avail_out;
        // A stream that is cut short ends here, as zlib reports Z_BUF_ERROR once it can make no
        // progress. The output never exceeds maxSize, so the subtraction cannot wrap.
        if ((status != Z_OK && status != Z_STREAM_END) || produced > maxSize - output.size()) {
            return std::nullopt;
        }
        output.insert(output.end(), chunk.begin(), chunk.begin() + produced);
    }
    return output;
}

}  // namespace

Bytes Deflate::Encode(ByteView input) {
    z_stream state = StreamOver(input);
    if (deflateInit2(&state, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }

    // Made only after the setup succeeded; it frees zlib's inner state, not the local z_stream.
    const StreamGuard guard(&state, deflateEnd);
    return Drain(state, deflate, Z_FINISH, std::numeric_limits<size_t>::max()).value();
}

std::optional<Bytes> Deflate::Decode(ByteView stream, size_t maxSize) {
    z_stream state = StreamOver(stream);
    if (inflateInit2(&state, kRawWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }

    const StreamGuard guard(&state, inflateEnd);
    return Drain(state, inflate, Z_NO_FLUSH, maxSize);
}

}  // namespace vt
