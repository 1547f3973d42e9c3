#pragma once

#include <string>
#include <string_view>

namespace vt {

/// Makes a text safe as one value of a link: every byte but a letter, a digit and "-._~" becomes "%XX".
std::string UrlEscape(std::string_view text);

/// Undoes "%XX", and reads "+" as a blank, as forms write it. A broken escape stays as it is.
std::string UrlUnescape(std::string_view text);

}  // namespace vt
