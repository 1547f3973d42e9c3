/*
 * Spawns name plates into a bare slot and checks the text, resource and frame that they end up
 * with, then does the same for list rows whose names are drawn as pictures while in view. A spawn
 * takes several frames and blocks its slot meanwhile, so tests either run frames to let it finish
 * or interfere before it does. The last test covers the plain text functions that split a name in
 * two.
 */
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "lobby/EmojiedText.h"
#include "lobby/NamePlate.h"
#include "online/CloudKit.h"
#include "platform/render/texture/Sprite.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

// The smallest holder that a plate can be spawned into. It has a single place, so it ignores which
// node it is asked about, and its plate stays empty until a spawn delivers one.
class PlateSlot final : public Element, public IPlateHolder {
public:
    Ref<NamePlate> plate;

    void SetPlate(Ref<NamePlate> spawned, Ref<Node>) override { plate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node>) const override { return plate; }
};

class NamePlates : public GameTest {
protected:
    // The slot is declared further down, but member initialisers run before the constructor's
    // body, so it exists when the canvas is added.
    explicit NamePlates(Edition edition = Edition::Global) : GameTest(edition) { slot->GetNode().Add<Canvas>(); }

    void Spawn(NamePlate::Content content) { NamePlate::SpawnInto(slot, *slot, slot->GetNode(), std::move(content)); }

    /// The text that the plate ends up with.
    std::string Show(NamePlate::Content content) {
        Spawn(std::move(content));
        // The plate arrives some frames after the request. Reading its text assumes that 30 frames
        // were enough, since the slot's plate is used without a check.
        RunFrames(30);
        return slot->plate->Text->fallback->GetText();
    }

    Ref<PlateSlot> slot = Node::Create("Slot")->Add<PlateSlot>();
};

// TEST_F constructs its fixture without arguments, so another edition needs a class of its own.
class ChinaNamePlates : public NamePlates {
protected:
    ChinaNamePlates() : NamePlates(Edition::China) {}
};

TEST_F(NamePlates, TwoSpawnsInOneFrameLeaveOnePlateWithTheSecondText) {
    // No frame runs between this spawn and the next, so the second request meets the first one
    // still under way.
    Spawn({.plateName = "09_Racer", .text = "Ada"});

    EXPECT_EQ(Show({.plateName = "97_Neon", .text = "Bo"}), "Bo");
    EXPECT_EQ(slot->plate->MappedResource.InstanceName, "97_Neon");
    EXPECT_EQ(slot->GetNode().Children().size(), 1u);
}

TEST_F(NamePlates, MasksHiddenAccountsButNeverTheOwnAndTitlesAnEmptyPlate) {
    player->CloudKitID = "me";
    // The player's own ID is on the hidden list too, to show that ownership wins over hiding. The
    // third plate has no text and falls back on the title of its resource.
    Game::lowImportantData->HiddenUserIDs = {"me", "rude"};

    EXPECT_EQ(Show({.userID = "rude", .text = "Ada"}), "***");
    EXPECT_EQ(Show({.userID = "me", .text = "Bo"}), "Bo");
    EXPECT_EQ(Show({.plateName = "09_Racer"}), "Checkered");
    EXPECT_FALSE(slot->plate->Reportable);
}

TEST_F(NamePlates, AFrameStaysUntilItExpires) {
    // The plate's name comes first, then after the semicolon its frame as JSON, with the name in
    // "n" and the last date in "e". The frame shows now and is gone ten days later, so the test's
    // clock has to start less than ten days before that date.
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

    // Switching the slot off interrupts the spawn. If the block outlived it, the next plate could
    // not get in. The slot stays inactive during the second spawn.
    slot->GetNode().SetActive(false);
    EXPECT_EQ(Show({.text = "Bo"}), "Bo");
}

TEST_F(ChinaNamePlates, ABannedPlateIsBlackAndLosesItsFrame) {
    // The frame's date is years ahead, so its loss comes from the ban and not from expiry.
    Show({.plateName = R"(70_CrimeScene;{"n":"107_Stake","e":"2030-01-01"})", .text = "Ada"});

    EXPECT_EQ(slot->plate->MappedResource.InstanceName, "03_DefaultBlack");
    EXPECT_FALSE(slot->plate->GetPlate({}));
}

/// A list row whose plate the phone draws only while it is in view, on a screen that a popup can cover.
class PlatesInAList : public GameTest {
protected:
    static constexpr float kScreensDown = -3 * Canvas::kDesignSize.y;
    static constexpr int kFramesToDraw = 10;

    PlatesInAList() {
        CloudKit::Instance = Node::CreateDormant("CloudKit")->Add<CloudKit>();
        // The row hangs under the screen's canvas, so that switching the canvas off hides the row
        // with it.
        row->GetNode().SetParent(screen->GetNode());
    }

    /// Binds the row to a name, as a list does each time it is filled.
    void Fill(std::string name) {
        NamePlate::SpawnInto(row, *row, row->GetNode(), {.text = std::move(name), .onlyWhenVisible = true});
    }

    EmojiedText& Name() const { return *row->plate->Text; }
    Ref<Sprite> Picture() const { return Name().image->GetSprite(); }

    /// How a row leaves the player's sight: under a popup that fills the screen, or scrolled off it.
    enum class Away { Covered, Scrolled };

    // The two ways differ in what changes: covering disables the canvas and leaves the row in
    // place, while scrolling moves the row and leaves the canvas on.
    void SetAway(Away how, bool away) const {
        if (how == Away::Covered) {
            screen->SetEnabled(!away);
        } else {
            row->GetRect().SetAnchoredPosition({0, away ? kScreensDown : 0});
        }
    }

    Ref<Canvas> screen = Node::Create("Screen")->Add<Canvas>();
    Ref<PlateSlot> row = Node::Create("Row")->Add<PlateSlot>();
};

TEST_F(PlatesInAList, ARowFilledOutOfSightShowsTheNewNameWhenItIsBackAndDrawsItOnce) {
    struct Case {
        const char* story;
        Away how;
        float secondsAway;
        bool isPhoneBusy;  ///< with another row, so that the old name is drawn only after this row has left
    };
    // Under 2 s away the old picture is still held; over it, it has been given back.
    for (const auto& [story, how, secondsAway, isPhoneBusy] :
         {Case{"covered briefly", Away::Covered, 0.2f, false}, Case{"scrolled briefly", Away::Scrolled, 0.2f, false},
          Case{"covered while drawing", Away::Covered, 0.2f, true}, Case{"covered long", Away::Covered, 3, false},
          Case{"scrolled long", Away::Scrolled, 3, false}}) {
        SCOPED_TRACE(story);
        // Each case starts without a plate. The slot is emptied before the node is destroyed, so
        // it never refers to a dead plate.
        if (row->plate) {
            Destroy(std::exchange(row->plate, nullptr)->GetNode());
        }
        Routine otherRow;
        if (isPhoneBusy) {
            otherRow = CloudKit::GetTextTexture("Cy", "", kWhite);
            // One step is enough to occupy the phone with the other name. Ada's text is then set
            // but has no picture yet.
            otherRow.Step();
        }
        Fill("Ada");
        RunFrames(kFramesToDraw);
        ASSERT_EQ(Name().GetCurrentText(), "Ada");
        ASSERT_EQ(static_cast<bool>(Picture()), !isPhoneBusy);

        SetAway(how, true);
        Fill("Bo");
        // Dropping the routine frees the phone while the row is away, so the late drawing of Ada
        // competes with the new name Bo.
        otherRow = {};
        RunSeconds(secondsAway);
        EXPECT_NE(Name().GetCurrentText(), "Bo") << "drawn out of sight";

        SetAway(how, false);
        RunFrames(kFramesToDraw);
        EXPECT_EQ(Name().GetCurrentText(), "Bo");
        EXPECT_TRUE(Picture() && Name().image->IsEnabled());

        // An unchanged name must keep the very same sprite; a new one would mean another drawing.
        const Ref<Sprite> drawn = Picture();
        RunFrames(kFramesToDraw);
        EXPECT_EQ(Picture(), drawn) << "drawn again with nothing changed";
    }
}

TEST(EmojiedTexts, FindTheSecondPartOfAName) {
    struct Case {
        const char *text, *twoLines;
        int lastWord;
    };
    // Positions count 16-bit units. In "Big Red Fox" 7 is the space before the last word, in
    // "TurboFox" 5 is the capital F, and a word without either gives its last character, as 4 in
    // "drift". The family takes 2 + 1 + 2 + 1 + 2 = 8 units with its joiners, so the letter after
    // it is at 8.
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
