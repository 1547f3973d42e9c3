/*
 * Checks the table of localized texts: lookup by name or key, repair of placeholders, glyph
 * coverage, fixed key numbers and export. Each test loads the default texts afresh, so it can
 * overwrite single cells without touching the others. A lookup depends on the table's current
 * language, which tests switch between calls.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "framework/localization/Localization.h"
#include "platform/core/json/JsonNode.h"
#include "platform/core/reflect/Enum.h"
#include "platform/ui/text/Typesetter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace vt {
namespace {

using Key = Localization::EKey;

class TextLookup : public EngineTest {
protected:
    // Reaches a cell directly by key row and language column, so a test can plant a text that the
    // lookup then has to handle.
    std::string& TextOf(Key key, Lang language) {
        return texts->_Key[static_cast<size_t>(key)]._L[static_cast<size_t>(language)];
    }

    std::shared_ptr<Localization> texts = Localization::LoadDefaultValues();
};

}  // namespace

TEST_F(TextLookup, FindsKeysByNameInAnyCaseAndReportsTheRest) {
    EXPECT_EQ(texts->Get("car_startup"), "Ignita");
    EXPECT_EQ(texts->Get(Key::PLATE_111_Elixeer), "Potion");

    texts->currentLanguage = Lang::Chinese;
    EXPECT_EQ(texts->Get("close"), "关闭");

    // The expected error is announced before the call that reports it. The lookup itself still
    // returns a text, "-".
    ExpectError("Nonsense localization key not found");
    EXPECT_EQ(texts->Get("Nonsense"), "-");
}

TEST_F(TextLookup, RepairsTurnedPlaceholdersOnlyInArabicTexts) {
    // English and Arabic get the same turned text, so the current language alone decides whether
    // it is repaired.
    TextOf(Key::CODE, Lang::Arabic) = TextOf(Key::CODE, Lang::English) = "رمز }{0 }{2";
    TextOf(Key::CLOSE, Lang::Arabic) = "{1}{0}";
    EXPECT_EQ(texts->Get(Key::CODE, true), "رمز }{0 }{2");

    texts->currentLanguage = Lang::Arabic;
    EXPECT_EQ(texts->Get(Key::CODE, true), "رمز {0} {2}");
    EXPECT_EQ(texts->Get(Key::CODE, false), "رمز }{0 }{2");
    // This text contains "}{0", the same shape that was repaired above, but here the braces belong
    // to two whole placeholders.
    EXPECT_EQ(texts->Get(Key::CLOSE, true), "{1}{0}");

    // Placeholders that stand side by side are whole, and stay so.
    TextOf(Key::CLOSE, Lang::Arabic) = "رمز {0}{1}{2} و }{1";
    EXPECT_EQ(texts->Get(Key::CLOSE, true), "رمز {0}{1}{2} و {1}");
}

TEST_F(TextLookup, EveryTextOfEveryLanguageHasItsGlyphs) {
    Typesetter typesetter;
    // Collects all failures before the check, so one run lists every text that lacks a glyph, and
    // repeated texts only once.
    std::set<std::string> lacking;
    for (const Localization::Key& row : texts->_Key) {
        for (const Lang language : EnumValues<Lang>()) {
            const std::string& text = row.GetL(language);
            if (typesetter.LayOut(text, {.size = 20}, Box2::FromSize({}, {4000, 4000})).lacksGlyph) {
                lacking.insert(EnumName(language) + ": " + text);
            }
        }
    }
    EXPECT_THAT(lacking, testing::IsEmpty());
}

// A key's number is its row, so a key put in among the others would shift every later text.
TEST_F(TextLookup, KeysKeepTheirNumbers) {
    struct Case {
        Key key;
        int value;
    };
    // The last sample is row 1307, so a key inserted anywhere before it changes at least that
    // number.
    for (const auto [key, value] : {Case{Key::CLOSE, 1}, Case{Key::RESERVED_104, 104}, Case{Key::Mod_MetaMainAll, 842},
                                    Case{Key::CARDDEAL, 1220}, Case{Key::PLATE_111_Elixeer, 1307}}) {
        EXPECT_EQ(static_cast<int>(key), value) << EnumName(key);
    }
}

TEST_F(TextLookup, ExportsKeepEveryText) {
    // Quotes and a line break are what both export formats have to escape.
    TextOf(Key::CODE, Lang::German) = "\"zwei\"\nZeilen";

    const Localization::Sheet sheet = texts->ToCSV();
    EXPECT_EQ(sheet[0][1], "English");
    // Row 0 holds the language names, so a key stands one row below its number: CLOSE is 1 and
    // lies in row 2.
    EXPECT_EQ(sheet[2][0], "CLOSE");
    EXPECT_EQ(Localization::FromCSV(sheet)->ToCSV(), sheet);

    const TempFolder folder;
    ExpectError(folder.Path().string());
    // The {0} in the path becomes the language's name, which gives one file per language.
    texts->ToJSON((folder.Path() / "{0}.json").string());

    std::stringstream german;
    german << std::ifstream(folder.Path() / "German.json").rdbuf();
    EXPECT_EQ(JsonNode::Parse(german.str()).Find("CODE")->text, "\"zwei\"\nZeilen");
}

}  // namespace vt
