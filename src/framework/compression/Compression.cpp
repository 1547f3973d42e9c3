/*
 * Packs and unpacks documents through one buffer that is kept between calls, and makes MD5
 * digests. Compress and DeCompressData copy their result out of the buffer before they return.
 * DeCompressData tries LZ4 with growing room and then deflate, and DeCompressString turns its
 * bytes into text.
 */
#include "framework/compression/Compression.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/core/codec/Deflate.h"
#include "platform/core/codec/Lz4.h"
#include "platform/core/codec/Md5.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

constexpr std::string_view kSalt = "tyre-Sm0ke#4471";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kFirstBufferBytes = 1 << 20;
// Far above any real document. It keeps a hostile one from taking the phone's memory.
constexpr size_t kLargestDocumentBytes = 64 << 20;
// A block does not say how much it holds, so decoding tries these multiples of its size.
constexpr std::array<size_t, 3> kGrowthGuesses{0, 32, 255};
constexpr double kSlowDigestSeconds = 0.1;

// The buffer never shrinks, and growing replaces it without keeping its content. A span from an
// earlier call must therefore not be used after the next one.
std::span<uint8_t> EnsureBuffer(size_t length) {
    static Bytes buffer(kFirstBufferBytes);
    if (buffer.size() < length) {
        buffer = Bytes(length);
    }
    return buffer;
}

}  // namespace

Bytes Compression::Compress(ByteView bytes) {
    const auto buffer = EnsureBuffer(Lz4::MaxEncodedSize(bytes.size()));
    return ToBytes(buffer.first(Lz4::Encode(bytes, buffer)));
}

Bytes Compression::CompressZip(std::string_view text) {
    return Deflate::Encode(AsBytes(text));
}

Bytes Compression::DeCompressData(ByteView packed) {
    for (const size_t growth : kGrowthGuesses) {
        // The first guess asks for no room and takes the buffer as it is, at least 1 MiB. For a
        // packed block of 100 KB the next two ask for 3,200 KB and 25,500 KB.
        const auto buffer = EnsureBuffer(std::min(growth * packed.size(), kLargestDocumentBytes));
        if (const auto length = Lz4::Decode(packed, buffer)) {
            return ToBytes(buffer.first(*length));
        }
    }
    return Deflate::Decode(packed, kLargestDocumentBytes).value_or(Bytes());
}

std::string Compression::DeCompressString(ByteView packed) {
    const std::string text = FromCodePoints(ToCodePoints(ToText(DeCompressData(packed))));
    // The byte order mark is removed here so that parsers get the text from its first real
    // character.
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::string Compression::Md5Sum(std::string_view text) {
    // The salt follows the text; moving it would change the digests just as a new salt would.
    return Md5SumUnSafe(std::string(text).append(kSalt));
}

std::string Compression::Md5Sum(ByteView bytes) {
    const auto start = std::chrono::steady_clock::now();
    std::string digest = Md5Hex(bytes);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > kSlowDigestSeconds) {
        Console::Warning("MD5 time: {}", seconds);
    }
    return digest;
}

}  // namespace vt
