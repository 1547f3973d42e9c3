/*
 * Hashes the bytes in one OpenSSL call and spells out the digest.
 */
#include "platform/core/codec/Md5.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace vt {

std::string Md5Hex(ByteView bytes) {
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("This system's cryptography library does not offer MD5");
    }
    // The format applies to each byte, so 10 becomes "0a" and 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace vt
