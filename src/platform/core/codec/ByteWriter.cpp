/*
 * Splits a number into seven-bit groups, lowest first: 300 becomes 0xAC 0x02, and zero one zero
 * byte.
 */
#include "platform/core/codec/ByteWriter.h"

#include "platform/core/codec/Varint.h"

namespace vt {

void ByteWriter::WriteVarint(uint64_t value) {
    for (; value > varint::kGroupMask; value >>= varint::kGroupBits) {
        Write<uint8_t>((value & varint::kGroupMask) | varint::kMoreFollows);
    }
    Write<uint8_t>(value);
}

}  // namespace vt
