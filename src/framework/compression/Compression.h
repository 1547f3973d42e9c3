#pragma once

#include <string>
#include <string_view>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// Packs the game's documents and makes its digests. Main thread only.
///
/// Stored files and the cloud copy are single LZ4 blocks with no header and no length; support tickets are raw deflate.
/// The readers take either, and give nothing for bytes that are neither.
class Compression {
public:
    static Bytes Compress(ByteView bytes);
    static Bytes Compress(std::string_view text) { return Compress(AsBytes(text)); }
    static Bytes CompressZip(std::string_view text);

    static Bytes DeCompressData(ByteView packed);
    /// Always valid UTF-8.
    static std::string DeCompressString(ByteView packed);

    /// Salted. Livery links carry such a digest, so the salt can never change.
    static std::string Md5Sum(std::string_view text);
    static std::string Md5SumUnSafe(std::string_view text) { return Md5Sum(AsBytes(text)); }
    static std::string Md5Sum(ByteView bytes);
};

}  // namespace vt
