/*
 * The line is kept as a list of graphemes, and the caret is an index from 0 to its length. Text
 * enters through Insert, which filters it and splits the whole line again, while keys change the
 * list or the caret directly.
 */
#include "platform/ui/controls/LineEditor.h"

#include <algorithm>

#include "platform/core/text/Graphemes.h"
#include "platform/core/text/Strings.h"
#include "platform/core/text/Unicode.h"

namespace vt {

std::string LineEditor::Slice(size_t from, size_t to) const {
    // Needs `from` <= `to` <= Length(), as a span does not check its bounds.
    return Join(std::span(graphemes).subspan(from, to - from), "");
}

void LineEditor::SetCaret(size_t place) {
    caret = std::min(place, Length());
}

void LineEditor::SetText(std::string_view text) {
    graphemes.clear();
    caret = 0;
    Insert(text);
}

void LineEditor::Insert(std::string_view text) {
    std::string head = Slice(0, caret);
    const std::string tail = Slice(caret, Length());

    size_t units = Utf16Length(head) + Utf16Length(tail);
    for (const std::string& grapheme : SplitGraphemes(text)) {
        if (static_cast<unsigned char>(grapheme.front()) < ' ') {
            continue;
        }
        units += Utf16Length(grapheme);
        // The first grapheme that does not fit ends the insertion: with a limit of 5 and 4 units
        // used, an emoji of 2 is dropped with all that follows.
        if (limit > 0 && std::cmp_greater(units, limit)) {
            break;
        }
        head += grapheme;
    }

    // An accent joins the letter before it, so the line is split anew.
    graphemes = SplitGraphemes(head + tail);
    SetCaret(GraphemeCount(head));
}

void LineEditor::Strike(Key key) {
    if (key == Key::Backspace && caret > 0) {
        // The caret steps back first and so names the grapheme to erase.
        Erase(--caret);
    } else if (key == Key::Delete && caret < Length()) {
        Erase(caret);
    } else if (key == Key::Left && caret > 0) {
        --caret;
    } else if (key == Key::Right) {
        SetCaret(caret + 1);
    } else if (key == Key::Home) {
        caret = 0;
    } else if (key == Key::End) {
        caret = Length();
    }
}

void LineEditor::Erase(size_t place) {
    graphemes.erase(graphemes.begin() + static_cast<ptrdiff_t>(place));
}

}  // namespace vt
