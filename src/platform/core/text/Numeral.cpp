#include "platform/core/text/Numeral.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vt {
namespace {

constexpr size_t kLongestPlainDouble = 330;  ///< characters: a sign, "0." and 324 decimals, rounded up

bool AreDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Adds one to the last digit, and returns whether that carries out of the first.
bool Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    return true;
}

template <class T>
std::string PlainDigitsOf(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    std::array<char, kLongestPlainDouble> buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

}  // namespace

std::optional<Numeral> Numeral::Parse(std::string_view text) {
    Numeral numeral{.isNegative = text.starts_with('-')};
    if (numeral.isNegative || text.starts_with('+')) {
        text.remove_prefix(1);
    }

    const size_t point = text.find('.');
    numeral.whole = text.substr(0, point);
    if (point != std::string_view::npos) {
        numeral.fraction = text.substr(point + 1);
    }

    const std::string digits = numeral.whole + numeral.fraction;
    if (digits.empty() || !AreDigits(digits)) {
        return std::nullopt;
    }
    return numeral;
}

void Numeral::RoundTo(size_t decimals) {
    if (fraction.size() <= decimals) {
        return;
    }
    const bool roundsUp = fraction[decimals] >= '5';
    fraction.resize(decimals);
    if (roundsUp && Increment(fraction) && Increment(whole)) {
        whole.insert(0, "1");
    }
}

void Numeral::Pad(size_t minWholeDigits, size_t minDecimals) {
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max(whole.size(), minWholeDigits) - whole.size(), '0');

    const size_t significantDecimals = fraction.find_last_not_of('0') + 1;
    fraction.resize(std::max(significantDecimals, minDecimals), '0');
}

std::string Numeral::ToString() const {
    const std::string size = fraction.empty() ? whole : whole + '.' + fraction;
    const bool isZero = size.find_first_of("123456789") == std::string::npos;
    return isNegative && !isZero ? '-' + size : size;
}

std::string PlainDigits(float value) {
    return PlainDigitsOf(value);
}

std::string PlainDigits(double value) {
    return PlainDigitsOf(value);
}

}  // namespace vt
