#include "platform/core/text/Format.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "platform/core/text/ParseNumber.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

constexpr size_t kDigitsPerGroup = 3;
constexpr uint8_t kDefaultDecimals = 2;

struct NumberLayout {
    size_t minWholeDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = std::string::npos;
    bool groupsThousands = false;
};

/// Splits at the first `mark`; without one, the second half is empty.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char mark) {
    const size_t position = text.find(mark);
    return {text.substr(0, position), position == std::string_view::npos ? "" : text.substr(position + 1)};
}

std::optional<NumberLayout> ReadLetterPattern(char letter, std::string_view digits) {
    const auto count = ParseNumber<uint8_t>(digits);
    if (!count && !digits.empty()) {
        return std::nullopt;
    }
    if (letter == 'D') {
        return NumberLayout{.minWholeDigits = std::max<size_t>(count.value_or(1), 1), .maxDecimals = 0};
    }
    const size_t decimals = count.value_or(kDefaultDecimals);
    return NumberLayout{.minDecimals = decimals, .maxDecimals = decimals};
}

std::optional<NumberLayout> ReadPicture(std::string_view picture) {
    const auto [whole, fraction] = SplitOnce(picture, '.');
    if (whole.find_first_not_of("0#,") != whole.npos || fraction.find_first_not_of("0#") != fraction.npos) {
        return std::nullopt;
    }
    return NumberLayout{.minWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<size_t>(std::ranges::count(fraction, '0')),
                        .maxDecimals = fraction.size(),
                        .groupsThousands = Contains(whole, ",")};
}

std::optional<NumberLayout> ReadPattern(std::string_view pattern) {
    if (pattern.empty()) {
        return NumberLayout();
    }
    const bool hasLetter = pattern.front() == 'D' || pattern.front() == 'F';
    return hasLetter ? ReadLetterPattern(pattern.front(), pattern.substr(1)) : ReadPicture(pattern);
}

void GroupThousands(std::string& digits) {
    for (size_t end = digits.size(); end > kDigitsPerGroup; end -= kDigitsPerGroup) {
        digits.insert(end - kDigitsPerGroup, ",");
    }
}

/// `place` is what stands between the braces.
std::string FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const auto [indexText, pattern] = SplitOnce(place, ':');
    const auto index = ParseNumber<size_t>(indexText);
    if (!index || *index >= arguments.size()) {
        throw FormatError(fmt::format("The place {{{}}} names none of the {} arguments", place, arguments.size()));
    }
    return arguments[*index].Write(pattern);
}

}  // namespace

std::string FormatArgument::Write(std::string_view pattern) const {
    auto numeral = isNumber ? Numeral::Parse(plain) : std::nullopt;
    if (!numeral) {
        return plain;
    }
    const auto layout = ReadPattern(pattern);
    if (!layout) {
        throw FormatError(fmt::format("\"{}\" is not a number pattern", pattern));
    }

    numeral->RoundTo(layout->maxDecimals);
    numeral->Pad(layout->minWholeDigits, layout->minDecimals);
    if (layout->groupsThousands) {
        GroupThousands(numeral->whole);
    }
    return numeral->ToString();
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (rest.front() != '{' && rest.front() != '}') {
            text += rest.front();
            rest.remove_prefix(1);
        } else if (rest.front() == '{' && Contains(rest, "}")) {
            const auto [place, after] = SplitOnce(rest.substr(1), '}');
            text += FillPlace(place, arguments);
            rest = after;
        } else {
            throw FormatError(fmt::format("The format \"{}\" has a lone brace", format));
        }
    }
    return text;
}

}  // namespace vt
