#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/LineEditor.h"
#include "platform/ui/text/Caret.h"

namespace vt {

class Rect;
class Text;

/// One line that the player types. A tap gives it the focus; Return, Back or a tap elsewhere takes that away.
/// A line too long for the label scrolls with the caret.
class InputField final : public Control, public ClickHandler {
public:
    /// Raised for a change from code too.
    Event<std::string> onChange;
    /// The player has pressed Return.
    Event<std::string> onSubmit;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// In UTF-16 units; 0 is no limit.
    void SetCharacterLimit(int limit);

    bool HasFocus() const;
    void Focus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnFieldsChanged() override;

private:
    VT_DESCRIBED;

    void OnFrame() override;
    void OnDisable() override;

    void Take(const Keystroke& keystroke);
    void DropFocus();
    void AcceptEdit();

    void ShowText();
    bool Fits(size_t from, size_t to) const;
    void ShowCaret();
    std::vector<Caret> ShownCarets() const;

    std::string text;
    int characterLimit = 0;
    Ref<Text> label;
    /// Active while the line is empty.
    OptionalRef<Node> placeholder;
    /// A thin bar, which the field moves along the label and blinks.
    OptionalRef<Rect> caret;

    LineEditor editor;
    size_t firstShown = 0;
    float shownWidth = 0;
    float lastEditTime = 0;
};

}  // namespace vt
