#pragma once

namespace vt {

/// The fonts that a label can name. Each covers every script, by falling back on the other packaged typefaces.
/// `Heading` is bold in any style, so it stays bold when a change of language resets the style.
/// `None` is for a field that holds no font. It draws like `Main`, and so does the stand-in, `Empty`.
enum class Font { None, Main, Heading, Empty };

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What happens to a text that is too large for its box: it is all drawn, or it is cut short with "…".
enum class TextOverflow { Spill, Ellipsis };

/// The height of a line, in font sizes. Capitals and Chinese characters lie in the middle of it.
inline constexpr float kLineHeight = 1.25f;

/// How a text is set. Sizes are in interface units.
struct TextStyle {
    Font font = Font::Main;
    FontStyle fontStyle = FontStyle::Normal;
    float size = 28;
    /// Best fit: when above 0, the text shrinks from `size` as far as this to fit its box with no word split.
    float minSize = 0;
    TextAlign align = TextAlign::TopLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Spill;
    /// Multiplies the distance between lines. The game makes it negative for Arabic; lines are broken before they are
    /// put in right-to-left order, so they read downwards with either sign.
    float lineSpacing = 1;
    /// Whether tags are obeyed: see RichText.h.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace vt
