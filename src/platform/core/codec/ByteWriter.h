#pragma once

#include <type_traits>
#include <utility>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// Collects little-endian values in the forms that ByteReader reads.
class ByteWriter {
public:
    /// The type is always spelled out, as in `Write<uint16_t>(count)`, because it is part of the format.
    template <class T>
        requires std::is_arithmetic_v<T>
    void Write(std::type_identity_t<T> value) {
        WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }

    void WriteVarint(uint64_t value);

    // Neither writes a length: formats differ in how they announce one.
    void WriteBytes(ByteView view) { bytes.insert(bytes.end(), view.begin(), view.end()); }
    void WriteText(std::string_view text) { WriteBytes(AsBytes(text)); }

    void Reserve(size_t capacity) { bytes.reserve(capacity); }
    size_t Size() const { return bytes.size(); }

    /// Valid until the next write.
    ByteView View() const { return bytes; }

    /// Hands over what was written and starts afresh.
    Bytes Take() { return std::exchange(bytes, {}); }

private:
    Bytes bytes;
};

}  // namespace vt
