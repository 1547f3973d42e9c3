/*
 * Keystrokes and taps go to a grapheme-wise line editor, and its result is copied back into the
 * public text, shown in the label and announced. The label holds only the stretch of the line that
 * fits its width, so a place in the editor is a place in the label plus the first shown grapheme.
 * Focus is not stored here: it is the pointer's selection of this node. Once a frame the
 * keystrokes are taken first, then the text is fitted again if the label's width has changed, and
 * the caret is placed last.
 */
#include "platform/ui/controls/InputField.h"

#include <algorithm>
#include <ranges>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Graphemes.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Lettering.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/pointer/Pointer.h"

namespace vt {
namespace {

constexpr float kBlinkSeconds = 1.1f;

/// The first place from `from` to `to` that fails a test which all places before it pass.
size_t FirstFailing(size_t from, size_t to, const auto& passes) {
    // A binary search, so a long line costs only a few measurements; when all places pass, the
    // answer is `to`.
    const auto places = std::views::iota(from, to);
    return from + static_cast<size_t>(std::ranges::partition_point(places, passes) - places.begin());
}

}  // namespace

VT_CLASS(InputField, Control, text, characterLimit, label, placeholder, caret, onChange, onSubmit);

void InputField::SetText(std::string_view value) {
    // The limit must be in the editor before the text, which is cut to it on the way in.
    editor.limit = characterLimit;
    editor.SetText(value);
    AcceptEdit();
}

void InputField::SetCharacterLimit(int limit) {
    if (std::exchange(characterLimit, limit) != limit) {
        SetText(text);
    }
}

bool InputField::HasFocus() const {
    return Pointer::Selected().Get() == &GetNode() && IsUsable();
}

void InputField::Focus() {
    Pointer::Select(GetNode());
    lastEditTime = Time::RealNow();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vec2> point = label->GetRect().ScreenToLocal(event.position);
    if (point && IsUsable()) {
        const size_t offset = NearestCaret(ShownCarets(), *point).offset;
        // The caret's offset counts into the label's text, so the graphemes before it are counted
        // and the hidden ones added: with 5 hidden and 3 before the tap, the place is 8.
        editor.SetCaret(firstShown + GraphemeCount(label->GetText().substr(0, offset)));
        Focus();
    }
}

void InputField::OnFieldsChanged() {
    Control::OnFieldsChanged();

    // What a player types is never markup.
    TextStyle style = label->Style();
    style.richText = false;
    style.wrap = false;
    label->SetStyle(style);

    // The editor is no described field, so it is filled from the text here.
    SetText(text);
}

void InputField::OnFrame() {
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Asked for each keystroke, since Return or Escape drops the focus and the rest of the
        // frame's keys are then ignored.
        if (HasFocus()) {
            Take(keystroke);
        }
    }
    if (shownWidth != label->GetRect().Width()) {
        ShowText();
    }
    ShowCaret();
}

void InputField::OnDisable() {
    Control::OnDisable();
    DropFocus();
    ShowCaret();
}

void InputField::Take(const Keystroke& keystroke) {
    const Key* key = std::get_if<Key>(&keystroke);
    if (key == nullptr) {
        editor.Insert(std::get<std::string>(keystroke));
        AcceptEdit();
    } else if (*key == Key::Return) {
        // The focus goes first, so a listener that calls Focus keeps it.
        DropFocus();
        onSubmit(text);
    } else if (*key == Key::Escape) {
        DropFocus();
    } else {
        editor.Strike(*key);
        // Keys that only move the caret come here too, to scroll the line and restart the blink.
        AcceptEdit();
    }
}

void InputField::DropFocus() {
    if (Pointer::Selected().Get() == &GetNode()) {
        Pointer::Select(nullptr);
    }
}

void InputField::AcceptEdit() {
    const std::string former = std::exchange(text, editor.Text());
    lastEditTime = Time::RealNow();
    ShowText();
    if (text != former) {
        onChange(text);
    }
}

void InputField::ShowText() {
    shownWidth = label->GetRect().Width();
    const auto firstThatShows = [&](size_t end) {
        return FirstFailing(0, end, [&](size_t from) { return !Fits(from, end); });
    };

    // The line moves no more than it must to keep the caret in view and the label full.
    firstShown = std::min({firstShown, editor.Caret(), firstThatShows(editor.Length())});
    // With room for 10 equal graphemes out of 20, a caret going from 20 to 4 moves the start from
    // 10 to 4; at 12 the start stays, and at 15 it becomes 5.
    firstShown = std::max(firstShown, firstThatShows(editor.Caret()));
    const size_t end =
        FirstFailing(editor.Caret(), editor.Length(), [&](size_t last) { return Fits(firstShown, last + 1); });

    label->SetText(editor.Slice(firstShown, end));
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
}

bool InputField::Fits(size_t from, size_t to) const {
    return Lettering::Get().typesetter.PreferredSize(editor.Slice(from, to), label->Style()).x <= shownWidth;
}

void InputField::ShowCaret() {
    if (!caret) {
        return;
    }

    // Counted from the last edit, so the caret is lit for the first half second or so after a key.
    const bool lit = HasFocus() && Repeat(Time::RealNow() - lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->GetNode().SetActive(lit);
    if (lit) {
        const std::vector<Caret> carets = ShownCarets();
        // ShowText never leaves the first shown place beyond the caret, so the difference cannot
        // wrap below zero.
        const Caret& place = carets[std::min(editor.Caret() - firstShown, carets.size() - 1)];
        caret->GetNode().SetPosition(label->GetNode().PointToWorld({place.bottom + Vec2(0, place.height / 2), 0}));
    }
}

std::vector<Caret> InputField::ShownCarets() const {
    return Lettering::Get().typesetter.Carets(label->GetText(), label->Style(), label->GetRect().Box());
}

}  // namespace vt
