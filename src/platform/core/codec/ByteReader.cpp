/*
 * Takes numbers and views from the front of borrowed bytes, moving the position only after a
 * bounds check.
 */
#include "platform/core/codec/ByteReader.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/core/codec/Varint.h"

namespace vt {

uint64_t ByteReader::ReadVarint() {
    uint64_t value = 0;
    // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. At most ten bytes are read, with shifts from 0
    // to 63.
    for (int shift = 0; shift < std::numeric_limits<uint64_t>::digits; shift += varint::kGroupBits) {
        const auto byte = Read<uint8_t>();
        const uint64_t group = byte & varint::kGroupMask;
        // Refuses bits that the shift would push out: at shift 63 only a group of 0 or 1 still
        // fits.
        if (group > std::numeric_limits<uint64_t>::max() >> shift) {
            break;
        }

        value |= group << shift;
        if ((byte & varint::kMoreFollows) == 0) {
            return value;
        }
    }
    throw MalformedDataError(fmt::format("The number before byte {} does not fit 64 bits", position));
}

ByteView ByteReader::ReadView(size_t size) {
    if (size > Remaining()) {
        throw MalformedDataError(
            fmt::format("The data ends early: {} bytes wanted at byte {}, {} left", size, position, Remaining()));
    }

    const ByteView view = bytes.subspan(position, size);
    position += size;
    return view;
}

size_t ByteReader::CheckCount(uint64_t count, size_t bytesEach) const {
    // Dividing avoids the overflow that count * bytesEach could have. With 10 bytes left and 4
    // each, 2 passes and 3 throws.
    if (count > Remaining() / std::max<size_t>(bytesEach, 1)) {
        throw MalformedDataError(fmt::format("The data ends early: {} elements announced at byte {}, {} bytes left",
                                             count, position, Remaining()));
    }
    return count;
}

}  // namespace vt
