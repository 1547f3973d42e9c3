#pragma once

#include <map>
#include <string>
#include <vector>

namespace vt {

struct Yaml;

/// Checks the languages' text files against each other and joins them into the "Localization" asset.
/// A mistake in a file throws a ContentError that names its place.
class TextTable {
public:
    using Names = std::vector<std::string>;

    /// The first language is the source: the others must use its placeholders, and take its texts when they are not
    /// translated.
    TextTable(Names keys, Names languages, const Yaml& sourceTexts);

    void Translate(const std::string& language, const Yaml& texts);

    /// Throws unless every language but the source has been translated.
    void RequireTranslations() const;

    /// A row for each key, and in each row a text for each language.
    std::string ToJson() const;

private:
    using Texts = std::map<std::string, std::string>;  ///< by key

    Texts Read(const Yaml& file) const;
    const Texts& TextsOf(const std::string& language) const;

    Names keys;
    Names languages;
    Texts source;
    std::map<std::string, Texts> translations;  ///< by language
};

}  // namespace vt
