#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/text/Strings.h"

namespace vt {

/// Reads a decimal number with an optional sign and white space around it: `ParseNumber<int>(text).value_or(0)`.
/// A float may have a point and an exponent. Gives none for any other text, and for a value that T cannot hold.
template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string number = Trim(text);
    const bool hasPlus = number.starts_with('+') && !number.starts_with("+-");
    const char* end = number.data() + number.size();

    T value{};
    const auto [stop, error] = std::from_chars(number.data() + (hasPlus ? 1 : 0), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace vt
