#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace vt {

/// One line of text and a caret. Places count graphemes, so an emoji is passed and erased whole.
class LineEditor {
public:
    /// The most UTF-16 units that the line may hold; 0 for any number.
    int limit = 0;

    std::string Text() const { return Slice(0, Length()); }
    std::string Slice(size_t from, size_t to) const;
    size_t Length() const { return graphemes.size(); }

    size_t Caret() const { return caret; }
    void SetCaret(size_t place);

    /// These two leave out control characters, and whatever would pass the limit.
    void SetText(std::string_view text);
    void Insert(std::string_view text);

    /// Erases or moves, if it is a key that does so.
    void Strike(Key key);

private:
    void Erase(size_t place);

    std::vector<std::string> graphemes;
    size_t caret = 0;
};

}  // namespace vt
