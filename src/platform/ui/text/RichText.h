#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"

namespace vt {

/// How a stretch of a text differs from the text's style.
struct TextSpan {
    size_t start = 0;  ///< bytes; it lasts until the next span starts
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<ColorBytes> color;
};

/// A text and its spans, which are in order. The first starts at 0.
struct RichText {
    std::string text;
    std::vector<TextSpan> spans = {TextSpan()};

    /// Obeys <b>, <i>, <size=32> and <color=#ff8800>, each with its closing tag, and takes them out of the text.
    /// A tag that is unknown, has a bad value or lacks its partner stays as it was written.
    static RichText Parse(std::string_view markup);
};

}  // namespace vt
