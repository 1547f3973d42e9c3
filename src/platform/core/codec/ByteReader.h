#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

#include "platform/core/codec/Bytes.h"

namespace vt {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

/// Reads little-endian values from bytes that cannot be trusted, and that must outlive the reader.
/// Whatever would pass the end throws MalformedDataError.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes(bytes) {}
    explicit ByteReader(Bytes&&) = delete;

    /// An integer or a float of T's size. A bool is one byte, and true unless it is zero.
    template <class T>
        requires std::is_arithmetic_v<T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadView(sizeof value).data(), sizeof value);
            return value;
        }
    }

    /// Groups of seven bits, lowest first, with the top bit set while more follow.
    uint64_t ReadVarint();

    ByteView ReadView(size_t size);
    Bytes ReadBytes(size_t size) { return ToBytes(ReadView(size)); }
    std::string ReadText(size_t size) { return ToText(ReadView(size)); }
    void Skip(size_t size) { ReadView(size); }

    /// Returns `count` if that many elements of at least `bytesEach` bytes can still follow, and throws otherwise.
    /// Every count that was read goes through here before anything is allocated for it. A negative one throws.
    size_t CheckCount(uint64_t count, size_t bytesEach = 1) const;

    size_t Position() const { return position; }
    size_t Remaining() const { return bytes.size() - position; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    ByteView bytes;
    size_t position = 0;
};

}  // namespace vt
