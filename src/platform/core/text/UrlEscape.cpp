#include "platform/core/text/UrlEscape.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

namespace vt {
namespace {

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr size_t kEscapeLength = 3;

std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') {
        return std::nullopt;
    }
    const char* end = text.data() + kEscapeLength;
    uint8_t byte = 0;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

}  // namespace

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(c));
        }
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        plain += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return plain;
}

}  // namespace vt
