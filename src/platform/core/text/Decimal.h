#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

/// An amount of money, exact to the six decimals that the stores quote: three times 0.99 is 2.97.
/// Finer amounts are rounded half away from zero. One beyond nine trillion throws std::overflow_error.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
    Decimal(T whole) : Decimal(FromWideMillionths(static_cast<__int128>(whole) * kOne)) {}

    static Decimal FromMillionths(int64_t millionths) { return FromWideMillionths(millionths); }

    /// The number that the value is written as: 4.99f gives 4.99, although the float is a little less.
    static Decimal Nearest(float value);
    static Decimal Nearest(double value);

    /// Reads "4.99" or "-3". Gives none for any other form, and for an amount that is too large.
    static std::optional<Decimal> Parse(std::string_view text);

    int64_t Millionths() const { return millionths; }
    double ToDouble() const { return static_cast<double>(millionths) / kOne; }
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// With as few decimals as are needed.
    std::string ToString() const;

    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right);
    friend Decimal operator*(Decimal left, Decimal right);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    auto operator<=>(const Decimal&) const = default;

private:
    static constexpr int64_t kOne = 1'000'000;

    static Decimal FromWideMillionths(__int128 millionths);

    int64_t millionths = 0;
};

}  // namespace vt
