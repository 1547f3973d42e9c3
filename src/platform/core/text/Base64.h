#pragma once

#include <string>
#include <string_view>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// The standard alphabet, with "+", "/" and "=" padding, on one line.
std::string ToBase64(ByteView bytes);

/// Skips blanks and line breaks. Throws MalformedDataError for any other stray character and for wrong padding.
Bytes FromBase64(std::string_view text);

}  // namespace vt
