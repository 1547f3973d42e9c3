/*
 * Checks how skins and smokes decide whether they are in use and owned, and which 3D skin a livery
 * skin resolves to. Equipped state comes from a UserAdditionalData built in the test, ownership
 * from the player, and liveries from a shared cache that the last test fills and clears.
 */
#include <memory>

#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "shop/SkinData.h"
#include "shop/SmokeData.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using Cosmetics = GameTest;

SkinData Skin(std::string name, bool isPriced = false) {
    SkinData skin{.SkinName = std::move(name), .ForCar = MetaGame::ECard::TRUE86};
    if (isPriced) {
        skin.Price.Items.push_back(UniAmount::Currency("HardCurrency", 100));
    }
    return skin;
}

}  // namespace

// Defaults apply only while nothing is equipped: once another skin and smoke are worn, the stock
// skin stops being in use.
TEST_F(Cosmetics, WithNothingEquippedTheStockSkinAndTheFirstSmokeAreInUse) {
    const UserAdditionalData bare;
    EXPECT_TRUE(Skin("TRUE86").IsInUse(bare));
    EXPECT_FALSE(Skin("TRUE86_sk1").IsInUse(bare));

    const auto smokes = Game::settings().Smokes();
    ASSERT_GE(smokes.size(), 2u);
    EXPECT_TRUE(smokes[0]->IsInUse(bare));
    EXPECT_FALSE(smokes[1]->IsInUse(bare));

    const UserAdditionalData worn{.skin = "TRUE86_sk1", .smoke = smokes[1]->SmokeName};
    EXPECT_FALSE(Skin("TRUE86").IsInUse(worn));
    EXPECT_TRUE(Skin("TRUE86_sk1").IsInUse(worn));
    EXPECT_TRUE(smokes[1]->IsInUse(worn));
}

TEST_F(Cosmetics, APricedSkinIsOwnedOnlyWhenBoughtAndAFreeOneAlways) {
    // The temporary shared pointer lives until the full expression ends, so the raw pointer stays
    // valid during the call.
    EXPECT_FALSE(player->OwnsSkin(std::make_shared<SkinData>(Skin("TRUE86_sk1", true)).get()));
    EXPECT_TRUE(player->OwnsSkin(std::make_shared<SkinData>(Skin("TRUE86_sk1")).get()));
    player->Skins.push_back("TRUE86_sk1");
    EXPECT_TRUE(player->OwnsSkin(std::make_shared<SkinData>(Skin("TRUE86_sk1", true)).get()));

    SmokeData smoke{.SmokeName = "Blue"};
    EXPECT_TRUE(smoke.IsOwnedBy(*player));
    smoke.Price.Items.push_back(UniAmount::Currency("HardCurrency", 100));
    EXPECT_FALSE(smoke.IsOwnedBy(*player));
}

// A livery skin's name is the livery's ID as text, here "4321" for 4321, and the cached livery
// with that ID supplies the base skin.
TEST_F(Cosmetics, ALiverySkinSpawnsTheCarInTheLiverysBaseSkin) {
    auto livery = std::make_shared<LiverySetup>();
    livery->ID = 4321;
    livery->skin = "TRUE86_sk1";
    LiveryDataOperation::LiveriesCache = {livery};

    SkinData skin = Skin("4321");
    skin.Livery = true;
    EXPECT_EQ(skin.Get3DSkinName(), "TRUE86_sk1");
    EXPECT_TRUE(skin.IsInUse({.livery = livery}));

    // With the cache empty, the skin's own setup is the remaining source; without that too, the
    // name itself comes back.
    LiveryDataOperation::ClearLiveryCache();
    skin.setup = livery;
    EXPECT_EQ(skin.Get3DSkinName(), "TRUE86_sk1");
    skin.setup = nullptr;
    EXPECT_EQ(skin.Get3DSkinName(), "4321");
}

}  // namespace vt
