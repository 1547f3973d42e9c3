/*
 * Turns a text into a picture through CloudKit and shows a plain label when none comes. Show
 * records the text, drops the old picture, waits for the new one and keeps it only if that text is
 * still wanted. With OnlyWhenVisible, OnFrame starts Show again from deferredText once the element
 * is in view, and gives the picture back some time after it has left. prevString names the text
 * requested or drawn, and Release clears it. The static helpers choose line breaks and the start
 * of the second colour.
 */
#include "lobby/EmojiedText.h"

#include <algorithm>

#include "framework/utilities/CodeExtensions.h"
#include "lobby/toolkit/SimpleColor.h"
#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Graphemes.h"
#include "platform/core/text/Unicode.h"
#include "platform/render/Screen.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

constexpr float kHideSeconds = 2;
/// A squared distance between two colours below which they draw the same picture.
constexpr float kSameColor = 1e-10f;

/// The last place of `unit`, unless that is the very first.
std::optional<size_t> LastInner(const std::u16string& units, char16_t unit) {
    const size_t place = units.rfind(unit);
    return place != std::u16string::npos && place > 0 ? std::optional(place) : std::nullopt;
}

/// Where the last word of a name such as "TurboFox" begins.
std::optional<size_t> LastCapital(const std::u16string& units) {
    // The lowest place looked at is 2, so capitals in the first two places do not count:
    // "TurboFox" gives 5, "TFox" gives none.
    for (size_t place = units.size(); place-- > 2;) {
        if (IsUpperCase(units[place])) {
            return place;
        }
    }
    return std::nullopt;
}

/// The 16-bit unit at which the text element holding `unit` begins, so that a split never cuts an emoji in two.
size_t ElementStart(std::string_view text, size_t unit) {
    size_t start = 0;
    for (const std::string& element : SplitGraphemes(text)) {
        const size_t next = start + Utf16Length(element);
        if (next > unit) {
            break;
        }
        start = next;
    }
    return start;
}

/// Half way along, but with at least one text element on the first line.
size_t Middle(std::string_view text, const std::u16string& units) {
    // For an emoji of two units followed by "a", half of 3 is 1, which lies inside the emoji and
    // falls back to 0; the maximum then moves the break to 2, behind the emoji.
    return std::max(ElementStart(text, units.size() / 2), Utf16Length(FirstGraphemes(text, 1)));
}

/// Where the last text element begins.
size_t LastPlace(std::string_view text, const std::u16string& units) {
    // The maximum keeps an empty text from wrapping below zero; its answer is 0.
    return ElementStart(text, std::max<size_t>(units.size(), 1) - 1);
}

void DestroyPicture(Ref<Sprite> picture) {
    if (picture) {
        // The texture goes first, because it is reached through the sprite.
        Destroy(picture->Region(1).texture);
        Destroy(picture);
    }
}

}  // namespace

VT_ENUM(EmojiedText::DoubleColored, None, LastWord, SplitInHalf);
VT_CLASS(EmojiedText, Component, image, fallback, systemFontName, color, RectFit, TargetWidth, OnlyWhenVisible,
         DoubleColorMode, DoubleColoredScale, DoubleColoredColor);

int EmojiedText::LastWordIdx(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // Tries a space, then a capital, then the last text element. "Turbo Fox" gives 5, the place of
    // the space itself, not of the F.
    return static_cast<int>(LastInner(units, u' ').value_or(LastCapital(units).value_or(LastPlace(text, units))));
}

int EmojiedText::SplitInHalfIdx(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // Expects text that SplitInHalfProcessing has already broken: "Turbo\nFox" gives 5, the place
    // of the line break.
    return GraphemeCount(text) < 2 ? 0 : static_cast<int>(LastInner(units, u'\n').value_or(LastPlace(text, units)));
}

std::string EmojiedText::SplitInHalfProcessing(std::string_view text) {
    if (GraphemeCount(text) < 2) {
        return std::string(text);
    }

    std::u16string units = ToUtf16(text);
    if (const auto space = LastInner(units, u' ')) {
        units[*space] = u'\n';
    } else {
        // A space is replaced above, but here the text grows by one unit: "TurboFox" becomes
        // "Turbo\nFox", and "abcdef" becomes "abc\ndef".
        units.insert(LastCapital(units).value_or(Middle(text, units)), 1, u'\n');
    }
    return FromUtf16(units);
}

void EmojiedText::OnWake() {
    // A text may have been set while the node was still inactive.
    if (!hasText) {
        image->SetEnabled(false);
        fallback->SetEnabled(false);
    }
}

void EmojiedText::OnFrame() {
    if (!OnlyWhenVisible) {
        return;
    }

    if (IsVisible()) {
        prevLastTimeVisible = Time::Now();
        // A text set while out of sight finds the picture of the one before still held, for up to kHideSeconds.
        if (!sprite || !IsShowing(deferredText)) {
            // This can run on each frame while a picture is on its way, or after none came; Show
            // returns at once as long as text, colour and font are unchanged.
            StartRoutine(SetText(deferredText));
        }
    } else if (sprite && Time::Now() - prevLastTimeVisible > kHideSeconds) {
        Release();
    }
}

void EmojiedText::OnDestroy() {
    DestroyPicture(sprite);
}

Routine EmojiedText::Show(Ref<EmojiedText> self, std::string text) {
    // Recorded before the early return, since OnFrame draws from it when the element comes into
    // view.
    self->deferredText = text;
    if ((self->OnlyWhenVisible && !self->IsVisible()) || self->IsShowing(text)) {
        co_return;
    }

    self->hasText = true;
    if (!CloudKit::Instance) {
        self->ShowLabel(text);
        co_return;
    }

    self->Release();
    // These are set before the wait, so that a repeated request for the same look ends early
    // instead of asking CloudKit again. They follow Release, which clears prevString.
    self->prevString = text;
    self->prevColor = self->color->color;
    self->prevSystemFontName = self->systemFontName;

    const Ref<Sprite> picture = (co_await LastValue<Ref<Sprite>>(self->RequestPicture(text))).value_or(nullptr);
    // During the wait the component may have been destroyed, or given another text. The picture
    // then has no owner and is destroyed here.
    if (!self || self->prevString != text) {
        DestroyPicture(picture);
    } else if (picture) {
        self->ShowPicture(picture);
    } else {
        self->ShowLabel(text);
    }
}

void EmojiedText::SetFallbackText(std::string_view text) {
    hasText = true;
    // Clearing prevString also makes a picture still on its way count as outdated, so that it does
    // not replace the label.
    Release();
    ShowLabel(text);
}

bool EmojiedText::IsShowing(const std::string& text) const {
    // Compares squared lengths: a change of 0.001 in one channel gives 1e-6, well above the limit,
    // and asks for a new picture.
    const Vec4 colorChange = color->color.ToVec4() - prevColor.ToVec4();
    return text == prevString && glm::dot(colorChange, colorChange) < kSameColor &&
           systemFontName == prevSystemFontName;
}

bool EmojiedText::IsVisible() const {
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    return canvas && canvas->IsShown() && GetRect().ScreenBox().Overlaps({{0, 0}, Screen::Size()});
}

std::string EmojiedText::Processed(std::string_view text) const {
    return DoubleColorMode == DoubleColored::SplitInHalf ? SplitInHalfProcessing(text) : std::string(text);
}

Routine EmojiedText::RequestPicture(const std::string& text) const {
    // The box takes precedence: with RectFit the text is drawn in one colour, whatever
    // DoubleColorMode says.
    if (RectFit) {
        return CloudKit::GetTextTextureBox(text, systemFontName, fallback->Style().size, FloorToInt(TargetWidth),
                                           FloorToInt(image->GetRect().Height()), color->color);
    }
    if (DoubleColorMode == DoubleColored::None) {
        return CloudKit::GetTextTexture(text, systemFontName, color->color);
    }

    const std::string lines = Processed(text);
    // The index is taken from the processed lines, because an inserted break moves the places
    // behind it.
    const int secondIdx = DoubleColorMode == DoubleColored::LastWord ? LastWordIdx(lines) : SplitInHalfIdx(lines);
    return CloudKit::GetTextTexture2(lines, systemFontName, color->color, DoubleColoredColor, DoubleColoredScale,
                                     secondIdx);
}

void EmojiedText::ShowPicture(Ref<Sprite> picture) {
    DestroyPicture(std::exchange(sprite, picture));
    image->SetSprite(picture);
    image->SetKeepAspect(true);
    image->SetEnabled(true);
    fallback->SetEnabled(false);
}

void EmojiedText::ShowLabel(std::string_view text) const {
    image->SetEnabled(false);
    // Qualified, because the member SetText hides the free function.
    vt::SetText(fallback, Processed(text));
    fallback->SetEnabled(true);
}

void EmojiedText::Release() {
    prevString.clear();
    DestroyPicture(std::exchange(sprite, nullptr));
    image->SetSprite(nullptr);
    image->SetEnabled(false);
}

}  // namespace vt
