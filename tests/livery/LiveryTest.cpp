/*
 * Pins how a livery is written, read, saved and shared. The LiveryForms tests work on the forms
 * alone: bytes, text, JSON and share links. The LiveryStorage tests save liveries for a player,
 * then look at the player's NewLiveries, the copies in SettingsStore and the car's skin
 * assignment. Both build liveries with Paint, and kBytes holds the exact bytes of kSticker
 * followed by kPaint.
 */
#include <gmock/gmock.h>

#include "events/CarDataRecord.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/Card.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartsConfig.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/NewLiverySetup.h"
#include "online/CloudKit.h"
#include "platform/core/json/Json.h"
#include "platform/core/text/Base64.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using Store = LiveryDataOperation;
using Livery = Store::Livery;
using testing::ElementsAre;

constexpr char kSkin[] = "TRUE86_sk2";
constexpr auto kCar = MetaGame::ECard::TRUE86;

// The ID, the first half of p and r need more than eight bits, so a field cut to one byte shows.
// The sticker fills 12 bytes: two of ID, low byte first, four of transform, two of s, three of
// colour, where 0.2 becomes 51, and one of flags.
const LiveryInstance kSticker{
    .ID = 0x0102, .c = {1, 0, 0.2f, 1}, .t = 5, .p = {1025, 3}, .r = 257, .s = {7, 200}, .m = true, .f = 2};
// A special colour takes five bytes: the ID, where 65000 is 0xFDE8 and so begins with 0xE8, then
// red, green and blue. Alpha is left out, as it is for a sticker.
const LiveryInstance kPaint{.ID = 65000, .c = {0, 1, 0, 1}};

// The transform is 1025 | 3 << 11 | 257 << 22 | 1 << 31 = 0xC0401C01, and the flags are 2 << 6 | 5.
const Bytes kBytes{2, 0x02, 0x01, 0x01, 0x1C, 0x40, 0xC0, 7, 200, 255, 0, 51, 0x85, 0xE8, 0xFD, 0, 255, 0};

Livery Paint(const std::vector<LiveryInstance>& layers) {
    const auto livery = std::make_shared<LiverySetup>();
    livery->skin = kSkin;
    for (const LiveryInstance& layer : layers) {
        livery->layers.push_back(std::make_shared<LiveryInstance>(layer));
    }
    livery->MakeIDUnique();
    return livery;
}

using LiveryForms = GameTest;

class LiveryStorage : public GameTest {
protected:
    LiveryStorage() { player->CloudKitID = "ada"; }

    Livery Save(Livery livery) { return Store::AddOrSaveLivery(player, std::move(livery), true, true); }
    void Wear(uint32_t id) { player->SkinAssignments = {std::make_shared<CarSkinAsignment>(kCar, std::to_string(id))}; }

    // The key is made from the livery's present contents, so the key of an older version has to be
    // taken before the next edit.
    static std::string CopyKey(const std::string& account, const Livery& livery) {
        return "Livery_LiveryID_2_" + account + "_" + Store::GamePlayerLivery_Serialize_Two(livery);
    }
};

}  // namespace

// The hidden layer with ID 9 is left out of both forms, which is why the count in the first byte
// is 2.
TEST_F(LiveryForms, TheBinaryAndTextFormsArePinnedAndRoundTrip) {
    const Livery livery = Paint({kSticker, {.ID = 9, .h = true}, kPaint});
    EXPECT_EQ(livery->Serialize(), kBytes);

    const std::string text = Store::GamePlayerLivery_Serialize_Two(livery);
    EXPECT_EQ(text, "TRUE86_sk2$AgIBARxAwAfI/wAzhej9AP8A");
    const Livery read = Store::GamePlayerLivery_Deserialize_Two(text);
    EXPECT_TRUE(read->IsSame(*Paint({kSticker, kPaint})));
    EXPECT_EQ(read->skin, kSkin);

    // A second separator makes the text unreadable, and so does a missing payload; the answer is
    // then null.
    EXPECT_FALSE(Store::GamePlayerLivery_Deserialize_Two(text + "$"));
    EXPECT_FALSE(Store::GamePlayerLivery_Deserialize_Two("TRUE86_sk2$"));
    EXPECT_TRUE(Json::Read<LiverySetup>(Json::Write(*livery)).IsSame(*livery));
}

// t keeps six bits, so 70 becomes 6, and f keeps two, so 5 becomes 1. Each half of p has 11 bits,
// which turns 2048 into 0 and -1 into 2047; r has nine, which turns -1 into 511. Out of range, s
// stops at 0 or 255 and a colour at 0 or 1. The alpha of 0.3 reads back as 1 because it is not
// stored.
TEST_F(LiveryForms, FieldsWrapToTheirWidthsButSizeAndColourClamp) {
    const Livery wild =
        Paint({{.ID = 1, .c = {0.5f, 1.2f, -0.1f, 0.3f}, .t = 70, .p = {2048, -1}, .r = -1, .s = {300, -3}, .f = 5}});
    const Livery tame =
        Paint({{.ID = 1, .c = {128 / 255.0f, 1, 0, 1}, .t = 6, .p = {0, 2047}, .r = 511, .s = {255, 0}, .f = 1}});
    EXPECT_TRUE(LiverySetup::Deserialize(wild->Serialize())->IsSame(*tame));
}

// The first byte promises two layers, so each shorter prefix, the empty one included, is refused.
// A count of 0 followed by surplus bytes gives an empty livery, not null.
TEST_F(LiveryForms, BytesCutShortAreRefusedAndTrailingOnesIgnored) {
    for (size_t size = 0; size < kBytes.size(); ++size) {
        EXPECT_FALSE(LiverySetup::Deserialize(ByteView(kBytes).first(size))) << size;
    }
    EXPECT_TRUE(LiverySetup::Deserialize(Bytes{0, 1, 2})->layers.empty());
}

// The skin's list decides: the window colour is not on it and goes, kPaint keeps its place before
// the sticker, and the listed colour that was missing, 65004, is added at the end.
TEST_F(LiveryForms, InitGivesALiveryTheSpecialColoursOfItsSkin) {
    using enum LiverySpecialID;
    Game::settings().LiveryConfig->SkinLiveryConfigs = {{.skin = kSkin, .SpecialLiveries = {MAINCOLOR, RIMCOLOR}}};
    const Livery livery = Paint({{.ID = static_cast<uint16_t>(WINDOWCOLOR)}, kPaint, kSticker});
    livery->Init();

    std::vector<int> ids;
    for (const auto& layer : livery->layers) {
        ids.push_back(layer->ID);
    }
    EXPECT_THAT(ids, ElementsAre(65000, kSticker.ID, 65004));
    EXPECT_FALSE(livery->HasErrors()) << "an unknown sticker is no error";
    // Looking up an ID that the config does not hold yields the entry with ID 1, not null.
    EXPECT_EQ(Game::settings().LiveryConfig->Get(kSticker.ID)->ID, 1);
}

TEST_F(LiveryForms, ALinkBecomesADraftOfItsOwnUnlessItHasTooManyLayers) {
    const auto& drafts = Game::lowImportantData->LiveryDraft;
    const auto open = [&](const Livery& livery) {
        CloudKit::schemaUrl = Store::GetShareLink(*livery);
        game->ProcessSchema();
    };

    open(Paint(std::vector(Game::settings().LiveryConfig->MaxLayers + 1, kSticker)));
    EXPECT_TRUE(drafts.empty());

    open(Paint({kSticker, kPaint}));
    ASSERT_EQ(drafts.size(), 1U);
    EXPECT_EQ(drafts[0]->skin, kSkin);
    EXPECT_EQ(drafts[0]->layers[0]->p, kSticker.p);

    // An edit of the draft must not reach the object that is handed out for the same bytes.
    drafts[0]->layers[0]->r = 0;
    EXPECT_EQ(LiverySetup::Deserialize(kBytes)->Serialize(), kBytes);
}

// Once the player has saved a livery with these bytes, each read makes a fresh object with a new
// ID, so that one can be edited without changing another.
TEST_F(LiveryStorage, ForeignBytesShareOneObjectAndOwnBytesDoNot) {
    EXPECT_EQ(LiverySetup::Deserialize(kBytes), LiverySetup::Deserialize(kBytes));
    Save(Paint({kSticker, kPaint}));
    EXPECT_NE(LiverySetup::Deserialize(kBytes)->ID, LiverySetup::Deserialize(kBytes)->ID);
}

TEST_F(LiveryStorage, ForeignLiveriesAreNotKeptWithoutBoundYetOneOnScreenStaysItself) {
    const Livery onScreen = LiverySetup::Deserialize(kBytes);
    const size_t distinct = 3 * LiverySetup::kMaxCachedLiveries;
    for (size_t i = 0; i < distinct; ++i) {
        // The zero means no layers, and the two bytes after it only make each input different:
        // 300, for example, gives 44 and 1.
        LiverySetup::Deserialize(Bytes{0, static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8)});
    }
    EXPECT_LE(LiverySetup::LiveryCache.size(), LiverySetup::kMaxCachedLiveries);
    EXPECT_EQ(LiverySetup::Deserialize(kBytes), onScreen);
    LiverySetup::LiveryCache.clear();
}

TEST_F(LiveryStorage, ANewLiveryTakesNoIdOfTheCommunitysKeptFromAnEarlierRun) {
    // Kept by an earlier run, so that this one never handed the id out.
    const Livery kept = Paint({kSticker});
    kept->ID = 40;
    Game::lowImportantData->CommunityLiveries = {kept};

    const Livery own = Save(Paint({kPaint}));
    EXPECT_GT(own->ID, 40U);
    EXPECT_EQ(LiverySetup::Get("40", false), kept) << "the community's livery is still the one found by its id";
}

TEST_F(LiveryStorage, TheDeviceKeepsWhatTheProfileDropsAndAnotherDeviceRenumbers) {
    const Livery livery = Save(Paint({kSticker, {.ID = 9, .h = true}}));
    Wear(livery->ID);
    EXPECT_TRUE(Store::LoadAllLivery(player, true).at(0)->IsSame(*livery));
    EXPECT_TRUE(Store::HasLivery(player, livery));

    // With the device's copy gone, only the profile's text is left, which lacks the hidden layer.
    // The livery gets a new ID, and the profile entry and the car's assignment have to follow it.
    SettingsStore::Delete(CopyKey("ada", livery));
    const int64_t actions = player->ActionCounter;
    const Livery loaded = Store::LoadAllLivery(player, true).at(0);
    EXPECT_TRUE(loaded->IsSame(*Paint({kSticker})));
    EXPECT_NE(loaded->ID, livery->ID);
    EXPECT_EQ(player->NewLiveries.at(0)->ID, loaded->ID);
    EXPECT_EQ(player->GetSkinAssignment(kCar)->skin, std::to_string(loaded->ID));
    EXPECT_GT(player->ActionCounter, actions);
}

TEST_F(LiveryStorage, AnEditReplacesALiveryAndRemovalTakesItOffTheCar) {
    const Livery first = Save(Paint({kSticker}));
    const Livery second = Save(Paint({kPaint}));
    second->layers[0]->c = kBlack;
    Save(second);
    EXPECT_EQ(Store::GetLiveryCountWithTheSpecifiedName(player, kSkin), 2);
    EXPECT_EQ(Store::GetLiveryIndex(player, second), 1);
    EXPECT_TRUE(LiverySetup::Get(std::to_string(second->ID), true)->IsSame(*second));

    Wear(first->ID);
    // Without its layers the livery no longer matches what was saved, yet removal still has to
    // find it.
    first->layers.clear();
    EXPECT_TRUE(Store::RemoveLivery(player, first));
    EXPECT_FALSE(Store::RemoveLivery(player, first));
    EXPECT_EQ(Store::GetLiveryIndex(player, second), 0);
    EXPECT_EQ(CarDataRecord(Card(kCar)).skin, "");
}

TEST_F(LiveryStorage, LegacyEntriesAreRewrittenAndUnreadableOnesLeftOut) {
    // The old form holds the ID 7 in four bytes, the name's length and the name, one layer with
    // four colour bytes, then one colour of the history. Alpha is stored here: 51 of 255 is 0.2.
    Bytes legacy{7,   0, 0,    0,    10, 'T', 'R', 'U', 'E', '8', '6', '_', 's', 'k',
                 '2', 1, 0xE8, 0xFD, 0,  255, 0,   51,  1,   255, 0,   0,   255};
    const std::string whole = ToBase64(legacy);
    // Twenty bytes end after two of the layer's four colour bytes.
    legacy.resize(20);
    player->NewLiveries = {std::make_shared<NewLiverySetup>(6, ToBase64(legacy)),
                           std::make_shared<NewLiverySetup>(7, whole)};

    ExpectError("第二次");
    ExpectError("Livery 6 cannot be read");
    const std::vector<Livery> loaded = Store::LoadAllLivery(player, true);
    RunFrames(2);

    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0]->ID, 7U);
    EXPECT_FLOAT_EQ(loaded[0]->layers.at(0)->c.a, 0.2f);
    EXPECT_THAT(loaded[0]->colorHistory, ElementsAre(Color{1, 0, 0, 1}));
    // The unreadable entry keeps its place in the profile, so the rewritten one is still at index
    // 1.
    EXPECT_EQ(player->NewLiveries.at(1)->L, "TRUE86_sk2$Aej9AP8A");
}

TEST_F(LiveryStorage, DamagedListsDoNotStopASave) {
    SettingsStore::SetString("Livery_CloudKitID", "{");
    SettingsStore::SetString("Livery_LiveryID_2_ada", "[nonsense");
    ExpectError("is damaged");

    const Livery livery = Save(Paint({kPaint}));
    EXPECT_TRUE(Store::HasLivery(player, livery));
    EXPECT_EQ(SettingsStore::GetString("Livery_CloudKitID"), R"({"CloudKitID":["ada"]})");
    EXPECT_EQ(SettingsStore::GetString("Livery_LiveryID_2_ada"), R"({"LiveryBase64":["TRUE86_sk2$Aej9AP8A"]})");
}

TEST_F(LiveryStorage, OldVersionsGoPastTwentyAndAFifthAccountEvictsTheFirst) {
    const Livery livery = Paint({kSticker});
    const std::string firstVersion = CopyKey("ada", Save(livery));
    // The first copy outlasts 21 saved versions and goes with the 22nd. Each pass changes r, since
    // an unchanged livery would give the same key.
    for (int version = 2; version <= 22; ++version) {
        EXPECT_TRUE(SettingsStore::Has(firstVersion)) << version;
        ++livery->layers[0]->r;
        Save(livery);
    }
    EXPECT_FALSE(SettingsStore::Has(firstVersion));

    // Four accounts fit: ada's copy is still there when the turn of e comes, and the save for e
    // removes it.
    for (const char* account : {"b", "c", "d", "e"}) {
        EXPECT_TRUE(SettingsStore::Has(CopyKey("ada", livery))) << account;
        player->CloudKitID = account;
        Save(livery);
    }
    EXPECT_FALSE(SettingsStore::Has(CopyKey("ada", livery)));
    EXPECT_EQ(SettingsStore::GetString("Livery_CloudKitID"), R"({"CloudKitID":["b","c","d","e"]})");
}

TEST_F(LiveryStorage, ACarsSnapshotCarriesItsPaintAndPartsToOtherPlayers) {
    const Ref<PartDefinition> definition = Game::settings().PartsConfig->Set.front();
    player->NParts.push_back(definition->CreateInstance());
    Card card(kCar);
    card.level = 4;
    // The player owns no part 999, so it is left out; the owned part travels under its
    // definition's name.
    card.parts = {player->NParts.back()->ID, 999};
    Wear(Save(Paint({kSticker, kPaint}))->ID);

    const auto received = Json::Read<CarDataRecord>(Json::Write(CarDataRecord(card)));
    EXPECT_EQ(received.ToCard()->level, 4);
    EXPECT_THAT(received.parts, ElementsAre(testing::Field(&PartInstanceNonOwned::DefID, definition->Name())));
    EXPECT_EQ(received.GetUAD()->skin, kSkin);
    EXPECT_EQ(received.GetUAD()->livery->Serialize(), kBytes);

    CarDataRecord foreign;
    foreign.FillFromUAD(fmt::format(R"({{"smoke":"Red","parts":["Unknown","{}"]}})", definition->Name()));
    foreign.liveryData = {3, 1};
    ExpectError("setup cannot be read");
    // A setup that cannot be parsed leaves the part and the smoke of the earlier one in place.
    foreign.FillFromUAD("{");
    EXPECT_EQ(foreign.parts.size(), 1U);
    EXPECT_EQ(foreign.GetUAD()->smoke, "Red");
    EXPECT_FALSE(foreign.GetUAD()->livery);
}

}  // namespace vt
