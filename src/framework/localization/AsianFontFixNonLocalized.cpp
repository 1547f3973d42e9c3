/*
 * Chooses a label's font and style from the current language and the lists in the settings.
 * ApplyTo works in two steps whose order matters: the first may swap in the empty font with
 * italics, and the second has the last word on the font. Both OnEnable and OnStart run it, so it
 * can meet a label that it has already changed.
 */
#include "framework/localization/AsianFontFixNonLocalized.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(AsianFontFixNonLocalized, Component);

void LanguageFont::ApplyTo(Text& label) {
    const GameSettings& settings = Game::settings();
    // English stands in until the localization is there.
    const Lang language = Game::localization ? Game::localization->currentLanguage : Lang::English;

    const bool lacksScript = std::ranges::count(settings.AsianFontUnfriendlyLanguages, language) > 0 &&
                             std::ranges::count(settings.AsianUnfriendlyFonts, label.Style().font) > 0;
    label.SetFontStyle(lacksScript ? FontStyle::Italic : FontStyle::Normal);
    if (lacksScript) {
        Switch(label, settings.EmptyFont);
    } else {
        Restore(label);
    }

    // This undoes the substitution above, of which only the italics stay.
    if (!settings.GetPerLanguageSettings().DisableSpecialFont) {
        Restore(label);
    } else if (label.Style().font != settings.MainFont) {
        Switch(label, settings.MainFont);
    }
}

void LanguageFont::Restore(Text& label) const {
    // None means that Switch has not stored a font yet, so there is nothing to put back.
    if (backupFont != Font::None) {
        label.SetFont(backupFont);
    }
}

void LanguageFont::Switch(Text& label, Font substitute) {
    backupFont = label.Style().font;
    label.SetFont(substitute);
}

void AsianFontFixNonLocalized::Fix() {
    if (const Ref<Text> label = GetNode().Get<Text>()) {
        font.ApplyTo(*label);
    }
}

}  // namespace vt
