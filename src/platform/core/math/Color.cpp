/*
 * Converts colours between float channels, bytes, hex text and hue, saturation and value. Text
 * goes through bytes in both directions, so it carries 8 bits a channel, while the hue conversions
 * work on the floats directly. Both hue conversions count in sixths of the circle, with the
 * primaries at sectors 0, 2 and 4.
 */
#include "platform/core/math/Color.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

constexpr float kByteMax = 255;

/// The hue circle has six sectors, one between each primary colour and the next secondary one.
constexpr float kHueSectors = 6;
constexpr float kRedSector = 0;
constexpr float kGreenSector = 2;
constexpr float kBlueSector = 4;

uint8_t ToByte(float channel) {
    // Clamping comes first because the cast would wrap: a channel of 2 would become 510, then 254.
    return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * kByteMax));
}

std::optional<ColorBytes> ParseHexDigits(std::string_view digits) {
    uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    // Stopping short of the end means a character that is not a hex digit. Empty and overlong
    // input can pass here, and is turned away by the switch on length.
    if (std::from_chars(digits.data(), end, number, 16).ptr != end) {
        return std::nullopt;
    }

    const auto byte = [number](int place) { return static_cast<uint8_t>(number >> (8 * place)); };
    // Repeats a digit to fill its byte, so F becomes FF and 8 becomes 88: "f80" reads as 255, 136,
    // 0.
    const auto doubledDigit = [number](int place) { return static_cast<uint8_t>((number >> (4 * place)) % 16 * 0x11); };
    switch (digits.size()) {
        case 3:
            return ColorBytes{doubledDigit(2), doubledDigit(1), doubledDigit(0)};
        case 6:
            return ColorBytes{byte(2), byte(1), byte(0)};
        case 8:
            return ColorBytes{byte(3), byte(2), byte(1), byte(0)};
        default:
            return std::nullopt;
    }
}

/// A primary is full within one sector of its own hue, and fades out over the next.
float PrimaryIn(Hsv hsv, float primarySector) {
    // The distance round the circle to the primary, from 0 to 3 sectors. Hue 1/3 is sector 2:
    // green is 0 away and stays full, while red and blue are 2 away and drop to value * (1 -
    // saturation).
    const float sectorsAway = PingPong(hsv.hue * kHueSectors - primarySector, kHueSectors / 2);
    return hsv.value * (1 - hsv.saturation * Clamp01(sectorsAway - 1));
}

// Needs a spread other than zero. The result is negative for reds that lean to blue: (1, 0, 0.5)
// gives -0.5, which ToHsv wraps to a hue of about 0.917.
float HueSector(Color color, float brightest, float spread) {
    if (brightest == color.r) {
        return kRedSector + (color.g - color.b) / spread;
    }
    if (brightest == color.g) {
        return kGreenSector + (color.b - color.r) / spread;
    }
    return kBlueSector + (color.r - color.g) / spread;
}

}  // namespace

Color Color::FromText(std::string_view text) {
    const std::optional<ColorBytes> bytes = text.starts_with('#') ? ParseHexDigits(text.substr(1)) : std::nullopt;
    if (!bytes) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour: write #rgb, #rrggbb or #rrggbbaa", text));
    }
    return FromBytes(*bytes);
}

Color Color::FromBytes(ColorBytes bytes) {
    return {bytes.r / kByteMax, bytes.g / kByteMax, bytes.b / kByteMax, bytes.a / kByteMax};
}

Color Color::FromHsv(Hsv hsv, float alpha) {
    return {PrimaryIn(hsv, kRedSector), PrimaryIn(hsv, kGreenSector), PrimaryIn(hsv, kBlueSector), alpha};
}

std::string Color::ToText() const {
    const ColorBytes bytes = ToBytes();
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
    // Opacity is judged after rounding, so an alpha of 0.999 is left out too.
    return bytes.a == kByteMax ? rgb : fmt::format("{}{:02X}", rgb, bytes.a);
}

ColorBytes Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Hsv Color::ToHsv() const {
    const auto [dimmest, brightest] = std::minmax({r, g, b});
    const float spread = brightest - dimmest;
    // Guards both divisions below; channels are not clamped, so the brightest can be zero or
    // negative even with a spread.
    if (spread == 0 || brightest <= 0) {
        return {0, 0, brightest};
    }
    return {Repeat(HueSector(*this, brightest, spread) / kHueSectors, 1), spread / brightest, brightest};
}

Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Clamp01(t);
}

}  // namespace vt
