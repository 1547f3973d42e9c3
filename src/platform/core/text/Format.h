#pragma once

#include <concepts>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/text/Decimal.h"
#include "platform/core/text/Numeral.h"

namespace vt {

/// A format or a number pattern is malformed, or asks for an argument that was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value that can fill a place in a format: a text, a character, a flag or a number.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : plain(text) {}
    FormatArgument(const std::string& text) : plain(text) {}
    FormatArgument(const char* text) : plain(text) {}
    FormatArgument(Decimal amount) : plain(amount.ToString()), isNumber(true) {}

    template <std::floating_point T>
    FormatArgument(T number) : plain(PlainDigits(number)), isNumber(true) {}

    template <std::integral T>
    FormatArgument(T value) {
        if constexpr (std::same_as<T, bool>) {
            plain = value ? "True" : "False";
        } else if constexpr (std::same_as<T, char>) {
            plain = value;
        } else {
            plain = std::to_string(value);
            isNumber = true;
        }
    }

    /// What is not a finite number ignores the pattern.
    std::string Write(std::string_view pattern) const;

private:
    std::string plain;
    bool isNumber = false;
};

/// Writes a number with "." as the point and "," between thousands, rounding half away from zero. The patterns:
///
///   ""          every digit that is needed                   1234.5
///   "D2"        a whole number of at least two digits        07
///   "F1"        exactly one decimal                          1234.5
///   "00", "0.##", "#,###.##"
///               a picture: "0" is a digit that is always written, "#" one that is written where it counts, and a
///               comma groups the thousands. With no "0" in the picture, zero is the empty text.
inline std::string FormatNumber(const FormatArgument& number, std::string_view pattern = {}) {
    return number.Write(pattern);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills the numbered places of a text: `Format("{0}:{1:D2}", minutes, seconds)`. A place may carry one of
/// FormatNumber's patterns; "{{" and "}}" are braces. Translations arrive at run time, so a fault throws FormatError.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace vt
