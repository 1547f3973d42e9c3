#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/math/Types.h"

namespace vt {

/// A colour in 8 bits a channel, laid out as vertices and pixels hold it.
struct ColorBytes {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    bool operator==(const ColorBytes&) const = default;
};

/// Each part runs from 0 to 1. The hue goes from red through green and blue back to red, and wraps.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

/// Channels run from 0 to 1 and are not multiplied by the alpha. Arithmetic covers all four and does not clamp.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa"; anything else throws std::invalid_argument.
    static Color FromText(std::string_view text);
    static Color FromBytes(ColorBytes bytes);
    static Color FromHsv(Hsv hsv, float alpha = 1);

    /// "#RRGGBB", or "#RRGGBBAA" unless the colour is opaque.
    std::string ToText() const;
    /// Clamps, and rounds to the nearest step.
    ColorBytes ToBytes() const;
    /// Greys have hue 0.
    Hsv ToHsv() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Stops at the ends when `t` leaves [0, 1].
Color Lerp(Color from, Color to, float t);

}  // namespace vt
