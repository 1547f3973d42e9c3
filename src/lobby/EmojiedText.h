#pragma once

#include <string>
#include <string_view>

#include "platform/core/math/Color.h"
#include "platform/ui/Element.h"

namespace vt {

class Canvas;
class Image;
class SimpleColor;
class Sprite;
class Text;

/// A short text that other players wrote, which may hold letters that the game's fonts lack. The phone draws it into a
/// picture; where it cannot, a plain label stands in.
class EmojiedText final : public Element {
public:
    /// Which part of the text takes the second colour.
    enum class DoubleColored { None, LastWord, SplitInHalf };

    Ref<Image> image;
    Ref<Text> fallback;
    std::string systemFontName;
    Ref<SimpleColor> color;
    bool RectFit = false;  ///< draws into a box as wide as TargetWidth and as high as the image
    float TargetWidth = 300;
    bool OnlyWhenVisible = false;  ///< gives the picture back while it is off the screen
    DoubleColored DoubleColorMode = DoubleColored::None;
    float DoubleColoredScale = 1;
    Color DoubleColoredColor = kWhite;

    /// It may be started on any component, and outlive this one.
    Routine SetText(std::string text) { return Show(this, std::move(text)); }
    void SetFallbackText(std::string_view text);
    /// The text of the picture.
    const std::string& GetCurrentText() const { return prevString; }

    // Indices count 16-bit units, as the phone does.
    static int LastWordIdx(std::string_view text);
    static int SplitInHalfIdx(std::string_view text);
    /// Breaks the text into two lines.
    static std::string SplitInHalfProcessing(std::string_view text);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    static Routine Show(Ref<EmojiedText> self, std::string text);
    bool IsShowing(const std::string& text) const;
    bool IsVisible() const;
    std::string Processed(std::string_view text) const;
    Routine RequestPicture(const std::string& text) const;
    void ShowPicture(Ref<Sprite> picture);
    void ShowLabel(std::string_view text) const;
    void Release();

    Ref<Sprite> sprite;
    std::string prevString;
    Color prevColor{0, 0, 0, 0};
    std::string prevSystemFontName;
    std::string deferredText;
    float prevLastTimeVisible = 0;
    bool hasText = false;
};

}  // namespace vt
