#include "platform/core/text/Decimal.h"

#include <stdexcept>

#include "platform/core/text/Numeral.h"
#include "platform/core/text/ParseNumber.h"

namespace vt {
namespace {

constexpr size_t kDecimals = 6;

Decimal FromFloatText(const std::string& text) {
    if (const auto amount = Decimal::Parse(text)) {
        return *amount;
    }
    throw std::overflow_error(text + " is not an amount of money");
}

}  // namespace

Decimal Decimal::Nearest(float value) {
    return FromFloatText(PlainDigits(value));
}

Decimal Decimal::Nearest(double value) {
    return FromFloatText(PlainDigits(value));
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    auto numeral = Numeral::Parse(Trim(text));
    if (!numeral) {
        return std::nullopt;
    }

    numeral->RoundTo(kDecimals);
    numeral->Pad(1, kDecimals);
    const auto size = ParseNumber<int64_t>(numeral->whole + numeral->fraction);
    if (!size) {
        return std::nullopt;
    }
    return FromMillionths(numeral->isNegative ? -*size : *size);
}

std::string Decimal::ToString() const {
    std::string digits = std::to_string(std::abs(millionths));
    digits.insert(0, kDecimals, '0');

    Numeral numeral{.isNegative = millionths < 0,
                    .whole = digits.substr(0, digits.size() - kDecimals),
                    .fraction = digits.substr(digits.size() - kDecimals)};
    numeral.Pad(1, 0);
    return numeral.ToString();
}

Decimal operator+(Decimal left, Decimal right) {
    return Decimal::FromWideMillionths(static_cast<__int128>(left.millionths) + right.millionths);
}

Decimal operator-(Decimal left, Decimal right) {
    return left + Decimal::FromMillionths(-right.millionths);
}

Decimal operator*(Decimal left, Decimal right) {
    const __int128 product = static_cast<__int128>(left.millionths) * right.millionths;
    const int64_t half = (product < 0 ? -Decimal::kOne : Decimal::kOne) / 2;
    return Decimal::FromWideMillionths((product + half) / Decimal::kOne);
}

Decimal Decimal::FromWideMillionths(__int128 millionths) {
    if (millionths > INT64_MAX || millionths < -INT64_MAX) {
        throw std::overflow_error("The amount of money is too large");
    }
    Decimal amount;
    amount.millionths = static_cast<int64_t>(millionths);
    return amount;
}

}  // namespace vt
