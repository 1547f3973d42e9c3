#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/text/TextStyle.h"

namespace vt {

class Text;

/// Gives one label the font and style that the current language asks for, and remembers the font that it had.
class LanguageFont {
public:
    void ApplyTo(Text& label);

private:
    void Restore(Text& label) const;
    void Switch(Text& label, Font substitute);

    Font backupFont = Font::None;
};

/// Applies the language's font to a label whose text is not translated, such as a name or a number.
class AsianFontFixNonLocalized : public Component {
public:
    void Fix();

private:
    void OnEnable() override { Fix(); }
    void OnStart() override { Fix(); }

    LanguageFont font;
};

}  // namespace vt
