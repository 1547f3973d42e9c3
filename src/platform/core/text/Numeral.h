#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vt {

/// A number as its decimal digits. Rounding these gives what a reader expects: 2.675 becomes 2.68, although the
/// nearest double lies just under it. Format and Decimal are built on it.
struct Numeral {
    bool isNegative = false;
    std::string whole;
    std::string fraction;

    /// Reads an optional sign and digits with at most one point among them.
    static std::optional<Numeral> Parse(std::string_view text);

    /// Rounds half away from zero.
    void RoundTo(size_t decimals);
    /// Leaves just the leading and trailing zeros that make up these numbers of digits.
    void Pad(size_t minWholeDigits, size_t minDecimals);

    /// Zero has no sign, and there is no point without decimals.
    std::string ToString() const;
};

/// The fewest digits that read back as the value, without an exponent; or "NaN", "Infinity" or "-Infinity".
std::string PlainDigits(float value);
std::string PlainDigits(double value);

}  // namespace vt
