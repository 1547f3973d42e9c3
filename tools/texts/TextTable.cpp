/*
 * Checks text files against a fixed list of keys and joins them into JSON. Read lets a file
 * through only if its keys are exactly the listed ones, and the later lookups by key rely on that.
 * The constructor reads the source, Translate compares a further language with it, and ToJson lays
 * out the rows. RequireTranslations is a separate step: without it, a language that was never
 * translated is written with the source's texts.
 */
#include "tools/texts/TextTable.h"

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

// The library measures its empty buffers by adding to a null pointer.
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#pragma clang attribute pop

#include "platform/core/yaml/Yaml.h"

namespace vt {
namespace {

/// A set, because a translation may reorder its placeholders or repeat one.
std::set<std::string> PlaceholdersIn(const std::string& text) {
    // Built once for all calls. In "{1} of {0}, {1}" it finds three matches, which the set reduces
    // to {0} and {1}.
    static const std::regex placeholder(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

bool IsListed(const TextTable::Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

// Read looks in the member `keys`, so the class has to declare that before `source`.
TextTable::TextTable(Names keys, Names languages, const Yaml& sourceTexts)
    : keys(std::move(keys)), languages(std::move(languages)), source(Read(sourceTexts)) {}

void TextTable::Translate(const std::string& language, const Yaml& texts) {
    if (!IsListed(languages, language)) {
        texts.Fail(fmt::format("{} is none of the languages: {}", language, fmt::join(languages, ", ")));
    }

    Texts translation = Read(texts);
    for (const Yaml& entry : texts.Map()) {
        // Read has refused unknown keys by now, and the source has every listed one, so this finds
        // a text.
        const std::string& original = source.at(entry.key);
        const auto used = PlaceholdersIn(entry.text);
        const auto expected = PlaceholdersIn(original);
        if (used != expected) {
            entry.Fail(fmt::format("{} has the placeholders [{}], but in {} it has [{}]", entry.key,
                                   fmt::join(used, " "), languages.front(), fmt::join(expected, " ")));
        }

        // A message's first line is its title, so a translation on one line would show its whole text as the title.
        if (original.find('\n') != std::string::npos && entry.text.find('\n') == std::string::npos) {
            entry.Fail(fmt::format("{} has lines in {}, but here it has one", entry.key, languages.front()));
        }
    }
    // Stored after the checks, so a file that fails one leaves the table as it was. A second file
    // for the same language replaces the first.
    translations[language] = std::move(translation);
}

void TextTable::RequireTranslations() const {
    Names missing;
    for (const std::string& language : languages) {
        if (language != languages.front() && !translations.contains(language)) {
            missing.push_back(language);
        }
    }
    if (!missing.empty()) {
        throw std::runtime_error(fmt::format("There is no text file for {}", fmt::join(missing, ", ")));
    }
}

// The rows carry no key and the texts no language, so the order of `keys` and `languages` is all
// that tells them apart. One key in two languages gives {"_Key":[{"_L":["a","b"]}]}.
std::string TextTable::ToJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json(buffer);

    json.StartObject();
    json.Key("_Key");
    json.StartArray();
    for (const std::string& key : keys) {
        json.StartObject();
        json.Key("_L");
        json.StartArray();
        for (const std::string& language : languages) {
            json.String(TextsOf(language).at(key).c_str());
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();

    return buffer.GetString();
}

TextTable::Texts TextTable::Read(const Yaml& file) const {
    Texts texts;
    for (const Yaml& entry : file.Map()) {
        if (!IsListed(keys, entry.key)) {
            entry.Fail(fmt::format("unknown text key {}", entry.key));
        }
        texts[entry.key] = entry.Scalar();
    }

    // Starts from all keys and strikes out those found, so that one error names every gap.
    Names missing = keys;
    std::erase_if(missing, [&](const std::string& key) { return texts.contains(key); });
    if (!missing.empty()) {
        file.Fail(fmt::format("no text for {}", fmt::join(missing, ", ")));
    }
    return texts;
}

// The source language is served by the fallback too, as the constructor keeps its texts apart from
// the translations.
const TextTable::Texts& TextTable::TextsOf(const std::string& language) const {
    const auto translation = translations.find(language);
    return translation == translations.end() ? source : translation->second;
}

}  // namespace vt
