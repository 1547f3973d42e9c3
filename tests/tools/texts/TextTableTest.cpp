/*
 * Checks the table that merges one YAML text per language into a single JSON document. Each test
 * starts from a table that has only its English source, adds translations with Translate, and
 * looks at the JSON or at the error thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/yaml/Yaml.h"
#include "tools/texts/TextTable.h"

namespace vt {
namespace {

// The YAML names SCORE before NO, so output in key order can't come from the order of the source.
// The quotes and the line break in NO test the escaping in JSON.
TextTable EnglishOnly() {
    return {{"NO", "SCORE"},
            {"English", "Slovak", "Chinese"},
            Yaml::Parse(R"({SCORE: "{0} of {1}", NO: "\"No\"\n"})", "English.yaml")};
}

TEST(TextTable, WritesRowsInKeyOrderAndFillsUntranslatedLanguagesFromTheSource) {
    TextTable table = EnglishOnly();
    // A translation may reorder placeholders, as {1} before {0} does here. Slovak gets no text, so
    // its column repeats the English.
    table.Translate("Chinese", Yaml::Parse(R"({NO: "否\n", SCORE: "{1}中{0}"})", "Chinese.yaml"));

    EXPECT_EQ(table.ToJson(), R"({"_Key":[{"_L":["\"No\"\n","\"No\"\n","否\n"]},)"
                              R"({"_L":["{0} of {1}","{0} of {1}","{1}中{0}"]}]})");
}

TEST(TextTable, RefusesAFaultyTranslationAndSaysWhere) {
    struct Case {
        const char* language;
        const char* texts;
        const char* error;
    };
    // Apart from its fault a case is mostly complete, but the one with YES lacks SCORE too: the
    // unknown key must be reported all the same. The last one has valid texts, so only the
    // language's name can be refused.
    for (const Case& faulty : {
             Case{"Slovak", R"(NO: "Nie\n")", "file:1: no text for SCORE"},
             Case{"Slovak",
                  R"(NO: "Nie\n")"
                  "\nYES: Hej",
                  "file:2: unknown text key YES"},
             Case{"Slovak",
                  R"(NO: "Nie\n")"
                  "\nSCORE: '{0} z {2}'",
                  "file:2: SCORE has the placeholders [{0} {2}]"},
             Case{"Slovak",
                  R"(NO: "Nie\n")"
                  "\nSCORE: '{0} z {0}'",
                  "file:2: SCORE has the placeholders [{0}]"},
             Case{"Slovak", "NO: Nie\nSCORE: '{0} z {1}'", "file:1: NO has lines in English, but here it has one"},
             Case{"Slovac",
                  R"(NO: "Nie\n")"
                  "\nSCORE: '{0} z {1}'",
                  "Slovac is none of the languages"},
         }) {
        // A new table for each case keeps one translation from affecting the next.
        EXPECT_THAT([&] { EnglishOnly().Translate(faulty.language, Yaml::Parse(faulty.texts, "file")); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(faulty.error)));
    }
}

TEST(TextTable, RequiresEveryTranslation) {
    TextTable table = EnglishOnly();
    table.Translate("Chinese", Yaml::Parse(R"({NO: "否\n", SCORE: "{1}中{0}"})", "Chinese.yaml"));
    // ToJson would fill the gap with English; this check is what turns a language without a text
    // into an error.
    EXPECT_THAT([&] { table.RequireTranslations(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("There is no text file for Slovak")));
    table.Translate("Slovak", Yaml::Parse(R"({NO: "Nie\n", SCORE: "{0} z {1}"})", "Slovak.yaml"));
    EXPECT_NO_THROW(table.RequireTranslations());
}

}  // namespace
}  // namespace vt
