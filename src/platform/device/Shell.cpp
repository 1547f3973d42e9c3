/*
 * Judges an address by its scheme, the character after it and a scan for blanks and control
 * characters, without parsing the rest.
 */
#include "platform/device/Shell.h"

#include <algorithm>
#include <array>

#include "platform/core/text/Strings.h"

namespace vt {

bool Shell::IsWebAddress(std::string_view address) {
    constexpr std::array kSchemes{std::string_view("http://"), std::string_view("https://")};
    constexpr unsigned char kLastControl = 0x20;
    constexpr unsigned char kDelete = 0x7f;

    // The longest scheme must stay last, since its length decides how much is lowered and
    // compared.
    const std::string lowered = ToLower(address.substr(0, kSchemes.back().size()));
    const auto scheme = std::ranges::find_if(kSchemes, [&](std::string_view s) { return lowered.starts_with(s); });
    if (scheme == kSchemes.end() || address.size() == scheme->size() || address[scheme->size()] == '/') {
        return false;
    }
    return std::ranges::none_of(address, [](unsigned char c) { return c <= kLastControl || c == kDelete; });
}

}  // namespace vt
