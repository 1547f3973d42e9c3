#include <gmock/gmock.h>

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Wording.h"

namespace vt {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Wording : public EngineTest {
protected:
    void Speak(Lang language) {
        Game::localization = texts;
        texts->currentLanguage = language;
    }

    std::string TextOf(Localization::EKey key) const { return texts->Get(key); }

    std::shared_ptr<Localization> texts = Localization::LoadDefaultValues();
};

}  // namespace

TEST_F(Wording, AScriptsWordsStandForTheSameRowInTheLanguageSpokenNow) {
    Speak(Lang::German);
    EXPECT_THAT(InTheCurrentLanguage("Close"), Contains("Schließen"));
    // A China edition script is written in Chinese.
    EXPECT_THAT(InTheCurrentLanguage("关闭"), Contains("Schließen"));

    Speak(Lang::Arabic);
    EXPECT_THAT(InTheCurrentLanguage("Close"), Contains(TextOf(Localization::EKey::CLOSE)));
}

TEST_F(Wording, PlaceholdersCarryWhatTheyHeldIntoTheOtherLanguage) {
    Speak(Lang::German);
    EXPECT_THAT(InTheCurrentLanguage("League 3"), Contains("Liga 3"));
    EXPECT_THAT(InTheCurrentLanguage("联赛12"), Contains("Liga 12"));
    EXPECT_THAT(InTheCurrentLanguage("请先在上一关收集筹码×2。"),
                Contains("Sammle zuerst Chips ×2 in der vorigen Etappe."));

    // A message's title is the first line of its row.
    EXPECT_THAT(InTheCurrentLanguage("Welcome to Velotrax!"), Contains("Willkommen bei Velotrax!"));
    // A placeholder may hold another row's text.
    EXPECT_THAT(InTheCurrentLanguage("Unlocks at League 3"), Contains("Ab Liga 3"));
    // Two texts may be joined by a blank.
    EXPECT_THAT(InTheCurrentLanguage("Rank: B"), Contains("Rang: B"));

    // A script writes a plain blank for one that keeps a count on its label's line.
    EXPECT_THAT(InTheCurrentLanguage("Days logged in: 2"), Contains("Tage eingeloggt:\u00A02"));

    Speak(Lang::Korean);
    EXPECT_THAT(InTheCurrentLanguage("Days logged in: 2"), Contains("접속 일수:\u00A02"));

    Speak(Lang::Japanese);
    EXPECT_THAT(InTheCurrentLanguage("Rank: B"), Contains("ランク: B"));

    Speak(Lang::Chinese);
    EXPECT_THAT(InTheCurrentLanguage("Lv. 7"), Contains("7级"));
}

TEST_F(Wording, WordsThatNoRowGivesStandForThemselves) {
    Speak(Lang::German);
    EXPECT_THAT(InTheCurrentLanguage("Watch to the end"), ElementsAre("Watch to the end"));
    // Rows made of placeholders and marks alone match nothing, or every number would.
    EXPECT_THAT(InTheCurrentLanguage("180"), ElementsAre("180"));
}

}  // namespace vt
