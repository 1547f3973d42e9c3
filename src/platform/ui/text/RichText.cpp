/*
 * Splits markup into plain text and a list of style spans, in two passes. The first finds the tags
 * and keeps those that pair up, because a tag without a partner must stay in the text. The second
 * copies what lies between the kept tags and follows the nesting with a stack, adding a span at
 * each tag.
 */
#include "platform/ui/text/RichText.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/text/ParseNumber.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

// Counts both angle brackets, and bounds the search for the closing one after a stray '<'.
constexpr size_t kLongestTagBytes = 24;
constexpr float kLargestTagSize = 500;

// Offsets are bytes into the markup, with `end` just past the '>'.
struct Tag {
    size_t start = 0;
    size_t end = 0;
    std::string name;
    bool closes = false;
    TextSpan change;
    bool hasPartner = false;
};

/// What an opening tag changes, unless it is malformed.
std::optional<TextSpan> ReadChange(std::string_view content) {
    if (content == "b" || content == "i") {
        return TextSpan{.bold = content == "b", .italic = content == "i"};
    }

    // Without a '=', npos + 1 wraps to 0 and the value is the whole content, which then matches
    // neither prefix below.
    const std::string_view value = content.substr(content.find('=') + 1);
    if (content.starts_with("size=")) {
        const float size = ParseNumber<float>(value).value_or(0);
        // A value that is no number becomes 0 and is refused with the other sizes out of range.
        return size > 0 && size <= kLargestTagSize ? std::optional(TextSpan{.size = size}) : std::nullopt;
    }
    if (content.starts_with("color=")) {
        try {
            return TextSpan{.color = Color::FromText(value).ToBytes()};
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<Tag> ReadTag(std::string_view markup, size_t start) {
    const size_t length = markup.substr(start, kLongestTagBytes).find('>');
    if (length == std::string_view::npos) {
        return std::nullopt;
    }

    const size_t end = start + length + 1;
    const std::string content = ToLower(markup.substr(start + 1, length - 1));
    // The name is not checked here: an unknown one finds no partner later and stays text.
    if (content.starts_with('/')) {
        return Tag{.start = start, .end = end, .name = content.substr(1), .closes = true};
    }
    if (const std::optional<TextSpan> change = ReadChange(content)) {
        return Tag{.start = start, .end = end, .name = content.substr(0, content.find('=')), .change = *change};
    }
    return std::nullopt;
}

// The search resumes one byte after each '<', so in "<<b>" the first is refused and "<b>" is still
// found.
std::vector<Tag> FindPairedTags(std::string_view markup) {
    std::vector<Tag> tags;
    std::vector<size_t> open;
    for (size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
        std::optional<Tag> tag = ReadTag(markup, at);
        if (!tag) {
            continue;
        }

        if (!tag->closes) {
            open.push_back(tags.size());
        } else {
            // Tags that were left open inside this pair do not spoil it.
            const auto partner =
                std::find_if(open.rbegin(), open.rend(), [&](size_t index) { return tags[index].name == tag->name; });
            if (partner == open.rend()) {
                continue;
            }
            tags[*partner].hasPartner = true;
            tag->hasPartner = true;
            // Drops the partner and whatever was opened after it, so pairs never cross. In
            // "<b><i></b></i>" the bold pair counts and both italic tags remain as text.
            open.erase(std::prev(partner.base()), open.end());
        }
        tags.push_back(std::move(*tag));
    }

    // Must wait until the end, as `open` holds indices into `tags`.
    std::erase_if(tags, [](const Tag& tag) { return !tag.hasPartner; });
    return tags;
}

TextSpan Changed(const TextSpan& outer, const TextSpan& change) {
    return {.bold = outer.bold || change.bold,
            .italic = outer.italic || change.italic,
            .size = change.size ? change.size : outer.size,
            .color = change.color ? change.color : outer.color};
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText rich;
    // Starts with the plain span, which stays at the bottom since kept tags come in nested pairs.
    std::vector<TextSpan> nesting = rich.spans;
    size_t copied = 0;
    for (const Tag& tag : FindPairedTags(markup)) {
        rich.text += markup.substr(copied, tag.start - copied);
        copied = tag.end;

        if (tag.closes) {
            nesting.pop_back();
        } else {
            nesting.push_back(Changed(nesting.back(), tag.change));
        }
        // Spans start at offsets in the text without tags: "a<b>c</b>d" gives "acd", plain from 0,
        // bold from 1 and plain from 2.
        rich.spans.emplace_back(nesting.back()).start = rich.text.size();
    }
    rich.text += markup.substr(copied);
    return rich;
}

}  // namespace vt
