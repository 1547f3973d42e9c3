/*
 * Checks the livery editor's rules on plain data: how positions, sizes and turns become stored
 * codes, how edits, undo and the colour history change a livery, when a save is refused and how
 * the gallery orders liveries. The layer tests share a fixture that holds a LiveryEditing with a
 * new livery; they set ActiveLayer by hand, call an edit and look at the layer list. In that list
 * index 0 is the top layer, stickers come first and special colours last, and the expected indices
 * rely on this.
 */
#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/editor/LiveryEditing.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/editor/PopupSaveLivery.h"
#include "livery/editor/TransformControls.h"
#include "livery/gallery/PopupLiveries.h"
#include "platform/core/json/Json.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using Livery = std::shared_ptr<LiverySetup>;
using Codec = TransformControls;

constexpr char kSkin[] = "TRUE86_sk2";

TEST(LiveryCodes, RoundTripThroughTheStoredCodesHalfToEven) {
    // Positions from -3.2 to 3.2 units spread over the codes 0 to 2047, so 0 falls on 1024.
    EXPECT_EQ(Codec::GetPosition({-3.2f, 0}), (LiveryVector{0, 1024}));
    // One past the last code would wrap to 0 in the 11-bit field and throw the sticker to the opposite edge.
    EXPECT_EQ(Codec::GetPosition({3.2f, 3.2f}), (LiveryVector{2047, 2047}));
    // Each axis is held at its own nearest edge, however far outside the position lies.
    EXPECT_EQ(Codec::GetPosition({50, -50}), (LiveryVector{2047, 0}));

    // Sizes from -0.5 to 0.5 spread over 0 to 255: (0 + 0.5) * 255 = 127.5, and the tie goes to
    // the even 128. Read back, 128 / 255 - 0.5 is 0.00196, so a size of exactly 0 comes back
    // slightly larger.
    EXPECT_EQ(Codec::GetScale(0), 128);  // 127.5
    EXPECT_EQ(Codec::GetScale(-0.5f), 0);
    EXPECT_EQ(Codec::GetScale(0.5f), 255);
    EXPECT_NEAR(Codec::ApplyScale(128), 0.00196f, 1e-5f);

    struct Case {
        float degrees;
        int32_t code;
    };
    // A full turn is 512 codes. -90 degrees is -128, stored as 384, while 360 stays 512 instead of
    // becoming 0. The last two cases are ties, 0.5 and 1.5 codes, which go to the even neighbours
    // 0 and 2.
    for (auto [degrees, code] : {Case{360, 512}, Case{-90, 384}, Case{0.3515625f, 0}, Case{1.0546875f, 2}}) {
        EXPECT_EQ(Codec::GetRotation(degrees), code) << degrees;
    }
}

TEST(LiveryViews, AStickerAddedFromTheSideLandsOnThatSide) {
    // The two sides lie about 388 codes either way from the middle, 1024, and are turned a
    // quarter, 128 of 512 codes, in opposite directions. The turn is signed here: -128, not 384.
    const LiveryInstance right = PopupLiveryEditor::ClosestViewPosition(90, 350);
    EXPECT_EQ(right.p, (LiveryVector{1412, 1024}));
    EXPECT_EQ(right.r, 128);
    const LiveryInstance left = PopupLiveryEditor::ClosestViewPosition(270, 350);
    EXPECT_EQ(left.p, (LiveryVector{635, 1024}));
    EXPECT_EQ(left.r, -128);
}

class LiveryEditor : public GameTest {
protected:
    // GoogleTest builds the fixture anew for each test, so no edits carry over. With no stickers
    // yet, the active layer starts on a special colour.
    LiveryEditor() {
        editing.livery = std::make_shared<LiverySetup>();
        editing.livery->skin = kSkin;
        editing.livery->Init();
        editing.ClampActiveLayer();
    }

    /// Adds stickers of ids 1, 2, ... so that layer 0 has the highest id.
    void AddStickers(int count) {
        for (int i = 1; i <= count; ++i) {
            auto layer = LiveryEditing::NewSticker(kSkin);
            layer->ID = static_cast<uint16_t>(i);
            // A new sticker takes the place of the active one and pushes it down, so index 0 has
            // to be active again before each call for the ids to run downwards from the top.
            editing.ActiveLayer = 0;
            editing.AddLayer(layer);
        }
    }

    // Lists the ids from the top layer down, the special colours' ids included, so tests compare
    // only the leading entries.
    std::vector<uint16_t> Ids() const {
        std::vector<uint16_t> ids;
        for (const auto& layer : editing.livery->layers) {
            ids.push_back(layer->ID);
        }
        return ids;
    }

    LiveryEditing editing;
};

TEST_F(LiveryEditor, StickersStayAboveTheSpecialColours) {
    const size_t specials = editing.livery->layers.size();
    ASSERT_GT(specials, 0u);
    ASSERT_TRUE(editing.ActiveIsSpecial());

    // With a special colour active a new sticker goes on top; with a sticker active, directly above it.
    AddStickers(3);
    const std::vector<uint16_t> ids = Ids();
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 3), testing::ElementsAre(3, 2, 1));
    // Index 2 holds sticker 1. The new sticker takes that index and stays active, and sticker 1
    // moves to 3.
    editing.ActiveLayer = 2;
    editing.AddLayer(LiveryEditing::NewSticker(kSkin));
    EXPECT_EQ(editing.ActiveLayer, 2);
    EXPECT_EQ(editing.livery->layers[3]->ID, 1);

    editing.ActiveLayer = 3;
    editing.LayerDown();
    EXPECT_EQ(editing.ActiveLayer, 3) << "the last sticker never goes below a special colour";
    editing.ActiveLayer = 0;
    editing.LayerUp();
    EXPECT_EQ(Ids()[0], 3);
    editing.LayerDown();
    EXPECT_EQ(editing.ActiveLayer, 1);
    EXPECT_EQ(Ids()[1], 3);

    // Deleting the last sticker makes the first special colour active, which cannot be deleted.
    editing.ActiveLayer = 3;
    // The layers below move up by one, so the unchanged index 3 now points at the first special
    // colour.
    editing.DeleteLayer();
    EXPECT_TRUE(editing.ActiveIsSpecial());
    const size_t before = editing.livery->layers.size();
    editing.DeleteLayer();
    editing.SwitchMirror();
    editing.HideLayer();
    EXPECT_EQ(editing.livery->layers.size(), before);
    EXPECT_FALSE(editing.Active()->m);
    EXPECT_FALSE(editing.Active()->h);
}

TEST_F(LiveryEditor, UndoStepsBackExactlyAndKeepsTwentySteps) {
    AddStickers(1);
    // Comparing the written JSON covers every stored field at once, so an undo that misses one of
    // them shows up.
    const std::string start = Json::Write(*editing.livery);
    editing.SwitchMirror();
    editing.SwitchFlip();
    editing.DuplicateLayer();
    editing.HideLayer();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(editing.Undo());
    }
    EXPECT_EQ(Json::Write(*editing.livery), start);

    // Unchanged snapshots in a row are kept once, and the oldest of twenty-one goes.
    editing.undoHistory.clear();
    editing.RegisterUndo();
    editing.RegisterUndo();
    EXPECT_EQ(editing.undoHistory.size(), 1u);
    // Each flip changes the layer, so neighbouring snapshots differ and none is left out as a
    // repeat.
    for (int i = 0; i < 21; ++i) {
        editing.SwitchFlip();
    }
    EXPECT_EQ(editing.undoHistory.size(), 20u);
}

TEST_F(LiveryEditor, FlipsComeRoundAndColoursAreRemembered) {
    AddStickers(1);
    for (int i = 0; i < 4; ++i) {
        editing.SwitchFlip();
    }
    EXPECT_EQ(editing.Active()->f, 0);

    const Color red{1, 0, 0, 1};
    editing.Active()->c = red;
    for (int i = 0; i < 5; ++i) {
        // The argument is the limit on how many colours are kept.
        editing.PushColorHistory(4);
    }
    EXPECT_EQ(editing.livery->colorHistory.size(), 4u) << "equal colours are kept apart, and the fifth drops one";
    editing.Active()->c = {0, 0, 1, 1};
    // Index 7 lies past the four entries and leaves the blue alone; 3 is the last valid index and
    // brings red back.
    editing.UseColorHistory(7);
    EXPECT_EQ(editing.Active()->c.b, 1);
    editing.UseColorHistory(3);
    EXPECT_EQ(editing.Active()->c.r, 1);
}

TEST_F(LiveryEditor, ASharedLiveryNeedsAFreeSlotEvenAfterUndo) {
    player->CloudKitID = "ada";
    player->Skins.push_back("TRUE86_sk1");  // the skin that brings the paintable body
    for (int i = 0; i < Game::settings().LiveryConfig->SkinSlots; ++i) {
        auto stored = std::make_shared<LiverySetup>();
        stored->skin = kSkin;
        stored->Init();
        LiveryDataOperation::AddOrSaveLivery(player, stored, true, true);
    }
    ASSERT_NE(player->GetOwnedCard(MetaGame::ECard::TRUE86), nullptr);
    const Livery fresh = LiveryDataOperation::LiveriesCache.back();

    AddStickers(1);
    // Undo brings back a livery without the Adding mark. The save check must therefore find out by
    // itself that this livery is not among the stored ones, or it would slip past the full slots.
    editing.livery->Adding = true;
    editing.SwitchMirror();
    ASSERT_TRUE(editing.Undo());
    ASSERT_FALSE(editing.livery->Adding);
    EXPECT_EQ(PopupSaveLivery::CheckSave(player, *editing.livery), PopupSaveLivery::Refusal::NoEmptySlot);

    // A stored livery opened for editing is saved over its own entry; without the bundling skin nothing is saved.
    EXPECT_EQ(PopupSaveLivery::CheckSave(player, *fresh), PopupSaveLivery::Refusal::None);
    player->Skins.clear();
    EXPECT_EQ(PopupSaveLivery::CheckSave(player, *fresh), PopupSaveLivery::Refusal::SkinNotOwned);
}

TEST_F(LiveryEditor, TheGalleryListsLiveriesOfTheCarsThatThePlayerOwnsFirst) {
    const auto of = [](const char* skin) {
        LiverySetup livery;
        livery.skin = skin;
        return livery;
    };
    ASSERT_NE(player->GetOwnedCard(MetaGame::ECard::TRUE86), nullptr);
    ASSERT_EQ(player->GetOwnedCard(MetaGame::ECard::KOI), nullptr);

    // Whatever the ranks, an owned car comes first; of two cars not owned, the lower rank first.
    EXPECT_TRUE(PopupLiveries::ComesFirst(*player, of("TRUE86_sk2"), of("KOI_sk3")));
    EXPECT_FALSE(PopupLiveries::ComesFirst(*player, of("KOI_sk3"), of("TRUE86_sk2")));
    // Neither of two equal liveries comes first, as a comparison used for sorting must have it.
    EXPECT_FALSE(PopupLiveries::ComesFirst(*player, of("KOI_sk3"), of("KOI_sk3")));
}

}  // namespace
}  // namespace vt
