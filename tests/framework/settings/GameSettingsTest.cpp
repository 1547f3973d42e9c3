/*
 * Checks how the shared game settings answer lookups of skins, smokes, cars, per-language values
 * and product ids, and whether the shipped cosmetics fit together. The tests edit the settings
 * that the running game holds, and switch state that the lookups also read: the edition flag, the
 * ban lists, the current language and the platform. Each such switch is made before the question
 * it should affect. The last test leaves the settings aside and compares configuration assets.
 */
#include <set>

#include "car/stats/CarConfig.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "garage/packs/GachaConfig.h"
#include "lobby/BBConfig.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "shop/ShopDealConfig.h"
#include "shop/SkinData.h"
#include "shop/SmokeData.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

using enum MetaGame::ECard;

class Settings : public EngineTest {
protected:
    // Bound once the EngineTest base is built, since a base comes before the members. It refers to
    // the game's own object, so an edit here is what the lookups see.
    GameSettings& settings = Game::settings();
};

template <class T>
Ref<T> CreateNamed(std::string name) {
    const Ref<T> asset = Assets::Create<T>();
    asset->SetName(std::move(name));
    return asset;
}

}  // namespace

// The bare car name finds the original skin, and asking twice gives the same object.
TEST_F(Settings, ACarsOwnNameIsItsStockSkin) {
    const auto stock = settings.GetSkin("KOI");
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->ForCar, KOI);
    EXPECT_TRUE(stock->IsOriginal());
    EXPECT_EQ(settings.GetSkin("KOI"), stock);

    // The match is exact: case counts, a bare number is no name, and COMINGSOON, though a card
    // type, has no stock skin.
    for (const char* unknown : {"", "koi", "17", "COMINGSOON", "KOI_sk9"}) {
        EXPECT_FALSE(settings.GetSkin(unknown)) << unknown;
    }
}

TEST_F(Settings, OnlyTheChinaEditionLeavesOutBannedCosmetics) {
    // Editing the loaded asset is enough, because the lookups read their bans from it.
    BBConfig& bans = *Assets::Load<BBConfig>("BBConfig");
    bans.BannedSkins = {"KOI_sk1"};
    bans.BannedSmokes = {"Red"};

    for (const bool china : {true, false}) {
        settings.CNVersion = china;
        // A banned item is null exactly when china is true. KOI_sk2 is on no list, so it is found
        // in both editions.
        EXPECT_EQ(settings.GetSkin("KOI_sk1") == nullptr, china);
        EXPECT_EQ(settings.GetSmoke("Red") == nullptr, china);
        EXPECT_TRUE(settings.GetSkin("KOI_sk2"));
    }
}

TEST_F(Settings, CarsStandAtTheIndexOfTheirType) {
    std::ranges::reverse(settings._Cars);
    // With cars A, B, C, the reversal gives C, B, A and this line gives A, B, A, keeping C in
    // first. A is then there twice and C is missing.
    const Ref<CarConfig> first = std::exchange(settings._Cars.front(), settings._Cars.back());
    EXPECT_ANY_THROW(settings.Cars()) << "one car is there twice";

    // Every type is there once again, and Cars() has to put the car of type n at index n whatever
    // order it was given.
    settings._Cars.front() = first;
    for (int type = 0; type < static_cast<int>(COMINGSOON); ++type) {
        EXPECT_EQ(settings.Cars().at(type)->EType, static_cast<MetaGame::ECard>(type));
    }
}

TEST_F(Settings, ALanguageWithoutSettingsOfItsOwnTakesTheFirst) {
    EXPECT_EQ(settings.GetPerLanguageSettings().Language, Lang::English);

    Game::localization = std::make_shared<Localization>();
    // Chinese has settings of its own. Italian has none, so it gets the first entry, which is
    // English.
    for (const auto& [current, expected] : {std::pair{Lang::Chinese, Lang::Chinese}, {Lang::Italian, Lang::English}}) {
        Game::localization->currentLanguage = current;
        EXPECT_EQ(settings.GetPerLanguageSettings().Language, expected);
    }
}

TEST_F(Settings, ProductIdsFollowTheEditionAndThePlatform) {
    using enum Device::Platform;
    SpecialDealIAPFix product;
    product.IOS = "x.velotrax.Apple";
    product.Android = "x.velotrax.Robot";

    struct Case {
        bool china;
        Device::Platform platform;
        std::string chinaAndroidId, expected;
    };
    // mainID() lowers the case on Android only: Robot becomes robot, while Apple stays. The China
    // edition turns velotrax into velotraxcn, unless an Android id of its own is set, which then
    // wins. That id is ignored on IOS and outside China.
    for (const Case& c : {Case{false, Android, "Own", "x.velotrax.robot"}, Case{false, IOS, "", "x.velotrax.Apple"},
                          Case{true, Android, "", "x.velotraxcn.robot"}, Case{true, Android, "Own", "own"},
                          Case{true, IOS, "Own", "x.velotraxcn.Apple"}}) {
        settings.CNVersion = c.china;
        Device::Current().platform = c.platform;
        product.CN_Android = c.chinaAndroidId;
        EXPECT_EQ(product.mainID(), c.expected);
    }

    // The last case left the China edition and "Own" in place. Both getters answer whatever the
    // current platform is, and GetAndroid() keeps the case that mainID() would lower.
    EXPECT_EQ(product.GetIOS(), "x.velotraxcn.Apple");
    EXPECT_EQ(product.GetAndroid(), "Own");
}

TEST_F(Settings, EveryCosmeticHasItsTextAndEveryPaintableBodyASkinThatBringsIt) {
    const auto texts = Localization::LoadDefaultValues();
    std::set<std::string> bodies;
    std::set<std::string> bundled;
    std::vector<std::string> plates = settings.DefaultPlates;

    for (const auto& skin : settings.skins) {
        EXPECT_TRUE(skin->SkinName.starts_with(EnumName(skin->ForCar) + "_")) << skin->SkinName;
        if (skin->Livery) {
            // A livery body needs no text here, but has to be bundled by some skin.
            bodies.insert(skin->SkinName);
        } else {
            EXPECT_NE(texts->Get("SKINNAME_" + skin->SkinName), "-");
        }
        if (!skin->BundledLiverySkin.empty()) {
            bundled.insert(skin->BundledLiverySkin);
        }
        if (!skin->BundledPlate.empty()) {
            plates.push_back(skin->BundledPlate);
        }
    }

    // Equal sets check both directions: no body lacks a skin that brings it, and no skin brings a
    // body that does not exist.
    EXPECT_EQ(bodies, bundled);
    for (const std::string& plate : plates) {
        EXPECT_NE(texts->Get("PLATE_" + plate), "-");
    }
}

TEST_F(Settings, ConfigurationsAreEqualByClassAndName) {
    const auto pack = CreateNamed<GachaConfig>("Spring");
    EXPECT_TRUE(ScriptableObjectSafer::AreEqual(pack, CreateNamed<GachaConfig>("Spring")));
    EXPECT_FALSE(ScriptableObjectSafer::AreEqual(pack, CreateNamed<GachaConfig>("spring")));
    EXPECT_FALSE(ScriptableObjectSafer::AreEqual(pack, CreateNamed<ShopDealConfig>("Spring")));
    EXPECT_FALSE(ScriptableObjectSafer::AreEqual(nullptr, pack));

    // The destroyed asset equals null although pack still refers to it, so this has to come after
    // the other comparisons.
    DestroyNow(pack);
    EXPECT_TRUE(ScriptableObjectSafer::AreEqual(pack, nullptr));
}

}  // namespace vt
