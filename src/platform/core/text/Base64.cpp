#include "platform/core/text/Base64.h"

#include <array>

namespace vt {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr size_t kMaxPadding = 2;
constexpr size_t kDigitsPerGroup = 4;
constexpr int kBitsPerDigit = 6;
constexpr int kBitsPerByte = 8;
constexpr uint8_t kNotADigit = 0xFF;

constexpr auto kDigitValues = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (uint8_t value = 0; value < kAlphabet.size(); ++value) {
        values[kAlphabet[value]] = value;
    }
    return values;
}();

/// The digits alone, once the padding is found to complete the last group.
std::string DigitsOf(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % kDigitsPerGroup != 0) {
        throw MalformedDataError("Base64 text ends in the middle of a group");
    }
    for (size_t i = 0; i < kMaxPadding && digits.ends_with(kPadding); ++i) {
        digits.pop_back();
    }
    return digits;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << kBitsPerByte | byte;
        bitCount += kBitsPerByte;
        while (bitCount >= kBitsPerDigit) {
            bitCount -= kBitsPerDigit;
            text += kAlphabet[(bits >> bitCount) % kAlphabet.size()];
        }
    }

    if (bitCount > 0) {
        text += kAlphabet[(bits << (kBitsPerDigit - bitCount)) % kAlphabet.size()];
    }
    while (text.size() % kDigitsPerGroup != 0) {
        text += kPadding;
    }
    return text;
}

Bytes FromBase64(std::string_view text) {
    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t digit : DigitsOf(text)) {
        const uint8_t value = kDigitValues[digit];
        if (value == kNotADigit) {
            throw MalformedDataError("Base64 text holds a character outside its alphabet");
        }

        bits = bits << kBitsPerDigit | value;
        bitCount += kBitsPerDigit;
        if (bitCount >= kBitsPerByte) {
            bitCount -= kBitsPerByte;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace vt
