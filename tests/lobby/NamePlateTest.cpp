#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "lobby/EmojiedText.h"
#include "lobby/NamePlate.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class PlateSlot final : public Component, public IPlateHolder {
public:
    Ref<NamePlate> plate;

    void SetPlate(Ref<NamePlate> spawned, Ref<Node>) override { plate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node>) const override { return plate; }
};

class NamePlates : public GameTest {
protected:
    explicit NamePlates(Edition edition = Edition::Global) : GameTest(edition) { slot->GetNode().Add<Canvas>(); }

    void Spawn(NamePlate::Content content) { NamePlate::SpawnInto(slot, *slot, slot->GetNode(), std::move(content)); }

    /// The text that the plate ends up with.
    std::string Show(NamePlate::Content content) {
        Spawn(std::move(content));
        RunFrames(30);
        return slot->plate->Text->fallback->GetText();
    }

    Ref<PlateSlot> slot = Node::Create("Slot")->Add<PlateSlot>();
};

class ChinaNamePlates : public NamePlates {
protected:
    ChinaNamePlates() : NamePlates(Edition::China) {}
};

TEST_F(NamePlates, TwoSpawnsInOneFrameLeaveOnePlateWithTheSecondText) {
    Spawn({.plateName = "09_Racer", .text = "Ada"});

    EXPECT_EQ(Show({.plateName = "97_Neon", .text = "Bo"}), "Bo");
    EXPECT_EQ(slot->plate->MappedResource.InstanceName, "97_Neon");
    EXPECT_EQ(slot->GetNode().Children().size(), 1u);
}

TEST_F(NamePlates, MasksHiddenAccountsButNeverTheOwnAndTitlesAnEmptyPlate) {
    player->CloudKitID = "me";
    Game::lowImportantData->HiddenUserIDs = {"me", "rude"};

    EXPECT_EQ(Show({.userID = "rude", .text = "Ada"}), "***");
    EXPECT_EQ(Show({.userID = "me", .text = "Bo"}), "Bo");
    EXPECT_EQ(Show({.plateName = "09_Racer"}), "Checkered");
    EXPECT_FALSE(slot->plate->Reportable);
}

TEST_F(NamePlates, AFrameStaysUntilItExpires) {
    const std::string framed = R"(00_Default;{"n":"107_Stake","e":"2027-01-20"})";
    Show({.plateName = framed, .text = "Ada"});
    EXPECT_TRUE(slot->plate->GetPlate({}));

    AdvanceClock(TimeSpan::FromDays(10));
    Show({.plateName = framed, .text = "Ada"});
    EXPECT_FALSE(slot->plate->GetPlate({}));
}

TEST_F(NamePlates, ASpawnThatIsCutShortFreesItsSlot) {
    Spawn({.text = "Ada"});
    EXPECT_TRUE(NamePlate::IsBindingBlocked(slot->GetNode()));

    slot->GetNode().SetActive(false);
    EXPECT_EQ(Show({.text = "Bo"}), "Bo");
}

TEST_F(ChinaNamePlates, ABannedPlateIsBlackAndLosesItsFrame) {
    Show({.plateName = R"(70_CrimeScene;{"n":"107_Stake","e":"2030-01-01"})", .text = "Ada"});

    EXPECT_EQ(slot->plate->MappedResource.InstanceName, "03_DefaultBlack");
    EXPECT_FALSE(slot->plate->GetPlate({}));
}

TEST(EmojiedTexts, FindTheSecondPartOfAName) {
    struct Case {
        const char *text, *twoLines;
        int lastWord;
    };
    for (const auto& [text, twoLines, lastWord] :
         {Case{"Big Red Fox", "Big Red\nFox", 7}, Case{"TurboFox", "Turbo\nFox", 5}, Case{"drift", "dr\nift", 4},
          Case{"ab", "a\nb", 1}, Case{"a", "a", 0},
          // Emoji take two 16-bit units, and a family several: none is cut in two.
          Case{"😀😀😀", "😀\n😀😀", 4}, Case{"go😀", "go\n😀", 2},
          Case{"👨‍👩‍👧a", "👨‍👩‍👧\na", 8}}) {
        EXPECT_EQ(EmojiedText::SplitInHalfProcessing(text), twoLines);
        EXPECT_EQ(EmojiedText::LastWordIdx(text), lastWord) << text;
    }
}

}  // namespace
}  // namespace vt
