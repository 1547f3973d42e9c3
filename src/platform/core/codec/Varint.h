#pragma once

#include <cstdint>

/// The layout of one byte of a variable-length integer, shared by its reader and its writer.
namespace vt::varint {

constexpr int kGroupBits = 7;
constexpr uint8_t kGroupMask = 0x7f;
constexpr uint8_t kMoreFollows = 0x80;

}  // namespace vt::varint
