#pragma once

#include <string>
#include <string_view>

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextStyle.h"

namespace vt {

/// A label. It is centred, wraps at its Rect's width, and lets touches through, unless it is told otherwise.
/// Setting what it already has costs nothing.
class Text : public Graphic {
public:
    Text() { rayTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value) { ChangeContent(style, value); }
    void SetFont(Font value) { ChangeContent(style.font, value); }
    void SetFontStyle(FontStyle value) { ChangeContent(style.fontStyle, value); }
    void SetAlign(TextAlign value) { ChangeContent(style.align, value); }
    void SetLineSpacing(float value) { ChangeContent(style.lineSpacing, value); }
    void SetRichText(bool value) { ChangeContent(style.richText, value); }

    /// With no wrapping.
    float PreferredWidth();
    /// With no wrapping, at the smallest size that best fit may give it: less than this, and it overflows.
    float LeastWidth();
    /// At the Rect's present width.
    float PreferredHeight();

    /// The text as it is set in the Rect now.
    const TextLayout& Typeset();
    bool Overflows() { return Typeset().overflows; }
    bool LacksGlyph() { return Typeset().lacksGlyph; }

    std::optional<SizeWish> Wish(Dimension dimension) override;

    void OnLoaded() override;

private:
    VT_DESCRIBED;

    /// What has been worked out for a text and a style. The last two hold only for `box`.
    struct Setting {
        std::string text;
        TextStyle style;
        Box2 box;
        std::optional<float> preferredWidth;
        std::optional<float> preferredHeight;
        std::optional<TextLayout> layout;
    };

    void BuildMesh(FlatMesh& mesh, float pixelsPerUnit) override;
    bool HasOutdated(const FlatMesh& mesh) const override;

    Setting& CurrentSetting();

    std::string text;
    TextStyle style{.align = TextAlign::Center};
    bool bold = false;  ///< content's shorthand for the font style

    Setting setting;
    int atlasGeneration = 0;
};

}  // namespace vt
