/*
 * Looks up texts by key and language, and converts the whole table to a sheet, from a sheet and to
 * JSON files. The lookups by name resolve it through KeyNamed and continue in the lookup by key;
 * an unknown name logs an error and gives a dash. The lookups use currentLanguage, while the
 * exports go through the languages in the order of the enum.
 */
#include "framework/localization/Localization.h"

#include <fstream>
#include <optional>
#include <ranges>
#include <unordered_map>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/content/Content.h"
#include "platform/ui/text/Arabic.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

constexpr const char* kMissingText = "-";

std::optional<EKey> KeyNamed(std::string_view name) {
    // Built once, at the first call. Both sides are put in upper case, so the case of a name does
    // not matter; of two keys that differ only in case, the first would win.
    static const auto nameToIdx = [] {
        std::unordered_map<std::string, EKey> keys;
        for (const auto& member : reflect::EnumOf<EKey>().members) {
            keys.emplace(ToUpper(member.name), static_cast<EKey>(member.value));
        }
        return keys;
    }();

    const auto found = nameToIdx.find(ToUpper(name));
    return found != nameToIdx.end() ? std::optional(found->second) : std::nullopt;
}

bool IsDigitAt(std::string_view text, size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

/// Turns "}{0" back into "{0}", but leaves the seam between two whole placeholders, as in "{1}{0}", as it is.
std::string RepairPlaceholders(std::string text) {
    for (const char index : {'0', '1', '2'}) {
        const std::string turned{'}', '{', index};
        for (size_t at = text.find(turned); at != std::string::npos; at = text.find(turned, at + 1)) {
            // In "}{0 km" the match is at 0 with no placeholder before it and a space after it, so
            // the text becomes "{0} km". In "{1}{0}" the match is at 2, and the "{1" before it
            // shows that its brace closes a whole placeholder.
            const bool closesOne = at >= 2 && text[at - 2] == '{' && IsDigitAt(text, at - 1);
            const bool opensOne = at + 3 < text.size() && text[at + 3] == '}';
            if (!closesOne && !opensOne) {
                text.replace(at, turned.size(), std::string{'{', index, '}'});
            }
        }
    }
    return text;
}

std::string IndentedJson(const Localization& table, Lang language) {
    std::vector<std::string> members;
    for (const EKey key : EnumValues<EKey>()) {
        // The text goes through Json::Write for quoting and escaping; the key is an enum name and
        // needs only the quotes.
        members.push_back(fmt::format("    \"{}\": {}", EnumName(key), Json::Write(table.GetKey(key).GetL(language))));
    }
    return "{\n" + Join(members, ",\n") + "\n}\n";
}

}  // namespace

VT_ENUM(Localization::EKey, VT_TEXT_KEYS);
VT_RECORD(Localization::Key, _L);
VT_RECORD(Localization, _Key);

std::shared_ptr<Localization> Localization::LoadDefaultValues() {
    return Json::Read<std::shared_ptr<Localization>>(Content::ReadBytes("settings/Localization"));
}

std::string Localization::Get(EKey key, bool fix) const {
    const std::string& text = GetKey(key).GetL(currentLanguage);
    // A text without Arabic letters is returned as it is, even when the language is Arabic.
    return fix && currentLanguage == Lang::Arabic && HasArabicLetters(text) ? RepairPlaceholders(text) : text;
}

std::string Localization::Get(std::string_view name, bool fix) const {
    if (const auto key = KeyNamed(name)) {
        return Get(*key, fix);
    }

    Console::Error("{} localization key not found", name);
    return kMissingText;
}

std::string Localization::Get(const Component& label, std::string_view name, bool fix) const {
    if (const auto key = KeyNamed(name)) {
        return Get(*key, fix);
    }

    Console::Error("{} {} localization key not found", LHelp::GetFullName(label.GetNode()), name);
    return kMissingText;
}

bool Localization::BestFix() {
    const GameSettings& settings = Game::settings();
    // The test for an empty list comes first, so that settings for a language are not asked for
    // when there are none.
    return !settings.LanguageSettings.empty() && settings.GetPerLanguageSettings().BestFitFix;
}

std::string Localization::ArabixFixAdditional(std::string_view text) {
    const bool isArabic = Game::localization && Game::localization->currentLanguage == Lang::Arabic;
    return isArabic ? ShapeArabic(text) : std::string(text);
}

Localization::Sheet Localization::ToCSV() const {
    Sheet sheet{{"key"}};
    for (const Lang language : EnumValues<Lang>()) {
        sheet.front().push_back(EnumName(language));
    }

    for (const EKey key : EnumValues<EKey>()) {
        // The row starts as a copy of the key's texts, so inserting the name in front leaves the
        // table itself unchanged. The texts line up with the header by position alone.
        std::vector<std::string>& row = sheet.emplace_back(GetKey(key)._L);
        row.insert(row.begin(), EnumName(key));
    }
    return sheet;
}

std::shared_ptr<Localization> Localization::FromCSV(const Sheet& sheet) {
    auto table = std::make_shared<Localization>();
    // Skips the header row, and below it the first cell of each row. The key names are thus not
    // read, and the rows must keep the order in which ToCSV wrote them. An empty row still takes a
    // place, as a key without texts.
    for (const auto& row : sheet | std::views::drop(1)) {
        const auto texts = row | std::views::drop(1);
        table->_Key.push_back({{texts.begin(), texts.end()}});
    }
    return table;
}

void Localization::ToJSON(std::string_view pathFormat) const {
    for (const Lang language : EnumValues<Lang>()) {
        // With "texts-{0}.json" each language gets a file of its own, such as "texts-Arabic.json".
        // Without "{0}" they would all share one path, and each would overwrite the one before.
        const std::string path = Replace(pathFormat, "{0}", EnumName(language));
        std::ofstream file;
        // Set before open, so that a path that cannot be opened throws as well. The exception
        // leaves the loop, and the remaining languages are not written.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(path, std::ios::binary);
        // The flush makes a late write error throw here; the destructor of the stream would
        // swallow it.
        file << IndentedJson(*this, language) << std::flush;

        // As an error, so that it shows whatever the console hides.
        Console::Error("{}", path);
    }
}

// Needs Game::localization to be set, unlike ArabixFixAdditional, which returns the text unchanged
// without it.
std::string TextOf(Localization::EKey key) {
    return Game::localization->Get(key);
}

}  // namespace vt
