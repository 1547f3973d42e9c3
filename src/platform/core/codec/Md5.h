#pragma once

#include <string>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// The MD5 digest as 32 lower-case hexadecimal digits. Stored data and servers use it to tell contents apart; it does
/// not stand up to an attacker.
std::string Md5Hex(ByteView bytes);

}  // namespace vt
