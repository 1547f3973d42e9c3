#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/Lang.h"
#include "framework/localization/LocalizationKeys.h"

namespace vt {

class Component;

/// Every text that the player reads: a row for each key and a column for each language. The game's own table is
/// Game::localization.
class Localization {
public:
    using Lang = vt::Lang;
    enum class EKey : int32_t { VT_TEXT_KEYS };

    struct Key {
        std::vector<std::string> _L;  ///< by language

        const std::string& GetL(Lang language) const { return _L.at(static_cast<size_t>(language)); }
    };

    /// A heading, then each key's name with its texts.
    using Sheet = std::vector<std::vector<std::string>>;

    std::vector<Key> _Key;  ///< by key
    Lang currentLanguage = Lang::English;

    static std::shared_ptr<Localization> LoadDefaultValues();
    /// No server holds a copy of the table.
    static std::shared_ptr<Localization> LoadServerOrDefaultValues() { return LoadDefaultValues(); }

    const Key& GetKey(EKey key) const { return _Key.at(static_cast<size_t>(key)); }

    /// The text in the current language. `fix` repairs placeholders that right-to-left editing has turned around.
    std::string Get(EKey key, bool fix = true) const;
    /// By the key's name, in any case. An unknown name is logged and gives "-".
    std::string Get(std::string_view name, bool fix = true) const;
    /// The same, but the log names the label that asked.
    std::string Get(const Component& label, std::string_view name, bool fix = true) const;

    /// Whether labels that shrink to fit need repairing in the current language.
    static bool BestFix();
    /// In Arabic, readies a text that did not come from the table for a label.
    static std::string ArabixFixAdditional(std::string_view text);

    // For translators.

    Sheet ToCSV() const;
    /// A row's position, not its name, decides its key.
    static std::shared_ptr<Localization> FromCSV(const Sheet& sheet);
    /// Writes a file for each language, whose name replaces "{0}" in the path. Throws if one cannot be written.
    void ToJSON(std::string_view pathFormat) const;
};

/// The text of `key` in the player's language, from the game's table.
std::string TextOf(Localization::EKey key);

}  // namespace vt
