/*
 * Exercises Card against the state it reads: parts, materials, blueprints, skins and favourites
 * lie in the player, level-up costs in the shared settings. The tests change that state first,
 * often by collecting a UniAmount, and then ask the card again. The fixture's `me` and `card` are
 * references into the GameTest player, so a change made through the profile shows in the card's
 * next answer.
 */
#include <set>

#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/profile/Card.h"
#include "game/profile/FavoriteCars.h"
#include "garage/UpgradeConfig.h"
#include "garage/parts/PartInstance.h"
#include "platform/core/json/Json.h"
#include "platform/core/reflect/Enum.h"
#include "shop/SkinData.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using ECard = MetaGame::ECard;

class OwnedCard : public GameTest {
protected:
    GamePlayer& me = *player;
    // Refers to the object that Cards holds, so it must not be used once that list has let go of
    // the card.
    Card& card = *me.Cards.front();
};

TEST_F(OwnedCard, ComesBackFromItsDocumentAtNoLessThanItsBaseRank) {
    CarConfig::GetCard(ECard::TRUE86)->BaseRank = MetaGame::Rank::Tier3;

    // Stored ranks count from zero, so 4 is Tier5, while 0 lies below the base rank and is lifted
    // to it.
    EXPECT_EQ(Json::Read<Card>(R"({"type":0,"rank":0})").rank, MetaGame::Rank::Tier3);
    EXPECT_EQ(Json::Read<Card>(R"({"type":0,"rank":4})").rank, MetaGame::Rank::Tier5);
}

TEST_F(OwnedCard, KeepsTheFirstOwnedPartOfEachSlot) {
    for (const char* name : {"Turbo_T1_0A", "Turbo_T2_0A", "Tire_T1_0A", "Spoiler_T1_0A"}) {
        me.NParts.push_back(std::make_shared<PartInstance>(PartInstance{.ID = me.NPartsID++, .DefID = name}));
    }
    // The loop gave out the IDs 1 to 4 in order. No part has 99; 2 and 1 are both turbos, and 2
    // stays because it is listed earlier. The spoiler, 4, goes as well.
    card.parts = {99, 3, 2, 1, 4};

    card.CleanupParts();

    EXPECT_THAT(card.parts, ElementsAre(3, 2));
    EXPECT_THAT(card.GetAdditionalData()->parts, ElementsAre("Turbo_T2_0A", "Tire_T1_0A"));
    EXPECT_EQ(card.GetAdditionalData()->partEMs, "00-00");
}

TEST_F(OwnedCard, LevelsUpWithItsOwnTypesMaterials) {
    const auto materials = UniAmount::Make(UniAmount::Type::EXPANDTO, "Materials", 3);
    Game::settings().UpgradeConfig->LevelUpCosts[0].Items = {materials};
    EXPECT_FALSE(card.IsUpgradable());

    // ExpandByType turns the general amount into the material of this card's type, and 3 of it is
    // exactly the first level's cost.
    materials.ExpandByType(card.GetCardType()).Collect();
    EXPECT_TRUE(card.IsUpgradable());

    const int scoreAtLevelOne = card.GetScore();
    card.level = Card::GetMaxLevel();
    EXPECT_FALSE(card.IsUpgradable());
    EXPECT_GT(card.GetScore(), scoreAtLevelOne);
}

TEST_F(OwnedCard, NeedsBlueprintsUntilThereAreEnoughForEveryRank) {
    const auto blueprint = UniAmount::Make(UniAmount::Type::BLUEPRINT, EnumName(card.type), 1000);
    EXPECT_FALSE(card.CanRankup());
    EXPECT_FALSE(blueprint.IsOwned(me));

    blueprint.Collect();
    EXPECT_TRUE(card.CanRankup());
    EXPECT_TRUE(blueprint.IsOwned(me));
}

TEST_F(OwnedCard, MeetsOpponentsNearItsLevel) {
    Game::settings().CarCaps.clear();
    const int top = Card::GetMaxLevel();
    // Opponents range from two levels below the card to one above, kept between 1 and top - 1. A
    // hundred draws make it all but sure that both ends turn up.
    for (const auto [level, lowest, highest] : {std::tuple{1, 1, 2}, {10, 8, 11}, {top, top - 2, top - 1}}) {
        card.level = level;
        std::set<int> levels;
        for (int draw = 0; draw < 100; ++draw) {
            const auto opponent = card.CreateAICard();
            EXPECT_EQ(opponent->GetBaseRarity(), card.GetBaseRarity());
            levels.insert(opponent->level);
        }
        EXPECT_EQ(*levels.begin(), lowest);
        EXPECT_EQ(*levels.rbegin(), highest);
    }
}

TEST_F(OwnedCard, WearsOnlyItsOwnSkins) {
    Game::settings().CNVersion = false;
    Game::settings().skins = {std::make_shared<SkinData>(SkinData{.SkinName = "Flames", .ForCar = card.type}),
                              std::make_shared<SkinData>(SkinData{.SkinName = "Koi", .ForCar = ECard::KOI})};
    const auto model = [&] { return Card::GetResourceName(card, card.GetAdditionalData().get()); };

    // Koi is assigned to this card's type but made for another car, so the name falls back to the
    // card's own.
    me.SetSkin(card.type, "Koi");
    EXPECT_EQ(model(), EnumName(card.type));
    UniAmount::Make(UniAmount::Type::SKIN, "Flames", 1).Collect();
    EXPECT_EQ(model(), "Flames");

    // Another player's run may name any number.
    EXPECT_EQ(Card::GetResourceName(static_cast<ECard>(200), nullptr), "COMINGSOON");
    EXPECT_EQ(Card::GetResourceName(static_cast<ECard>(-1), nullptr), "COMINGSOON");
}

TEST_F(OwnedCard, IsTheFavouriteOfItsTypeWhileItIsOwned) {
    const MetaGame::Type type = card.GetCardType();
    EXPECT_FALSE(me.Favorites->IsFavorited(ECard::TRUE86));

    me.Favorites->Set(card.type);
    // Get finds the stored type among the owned cards and hands back that very object, so it has
    // nothing to return once the list is empty.
    EXPECT_EQ(me.Favorites->Get(type, me).get(), &card);

    me.Cards.clear();
    EXPECT_EQ(me.Favorites->Get(type, me), nullptr);
}

}  // namespace
}  // namespace vt
