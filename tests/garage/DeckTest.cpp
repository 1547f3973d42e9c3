/*
 * Checks the garage page: the order and number of its cars, the lock on fusing, and what its tiles
 * show. The Deck tests call the ordering and locking rules directly on a profile, with no page
 * open. The DeckPage tests enter the lobby, change the profile, and call Redraw so that the page
 * catches up before they look. Entering without naming a page leaves the garage out of sight,
 * which some of them rely on.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/SpecialEffect.h"
#include "garage/EffectItem.h"
#include "garage/deck/DeckUI.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSlotItem.h"
#include "garage/parts/views/PartSlotsGroup.h"
#include "garage/tiles/NonOwnedCardItem.h"
#include "garage/tiles/OwnedCardItem.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "lobby/navigation/LobbyPages.h"
#include "platform/core/reflect/Enum.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using ECard = MetaGame::ECard;
using Rank = MetaGame::Rank;
using League = MetaGame::League;

using Deck = GameTest;
using DeckInChina = ChinaGameTest;
using DeckPage = LobbyTest;

std::shared_ptr<Card> CardOf(ECard car, Rank rank, int32_t level) {
    auto card = std::make_shared<Card>();
    card->type = car;
    card->rank = rank;
    card->level = level;
    return card;
}

/// Two cars of different base rarity, the first the rarer.
std::pair<ECard, ECard> RareAndCommon() {
    // COMINGSOON is passed over because it stands for no car. The comparisons are strict, so among
    // equals the first in the enum is kept. If all cars had one base rank, both results would be
    // the same car, which is why a test that needs them to differ asserts it.
    std::optional<ECard> rare, common;
    for (const ECard car : EnumValues<ECard>()) {
        if (car == ECard::COMINGSOON) {
            continue;
        }
        if (!rare || CarConfig::GetBaseRank(car) > CarConfig::GetBaseRank(*rare)) {
            rare = car;
        }
        if (!common || CarConfig::GetBaseRank(car) < CarConfig::GetBaseRank(*common)) {
            common = car;
        }
    }
    return {*rare, *common};
}

}  // namespace

TEST_F(Deck, OwnedCarsGoByRankThenLevelThenTheCarsRarity) {
    const auto [rare, common] = RareAndCommon();
    ASSERT_LT(CarConfig::GetBaseRank(common), CarConfig::GetBaseRank(rare));

    // Each pair settles one rule: level 30 cannot lift a Tier2 car above the others, 7 beats 5
    // within Tier4, and the two Tier5 cars of level 3 are parted only by the base rarity of the
    // car.
    const auto lowRankHighLevel = CardOf(common, Rank::Tier2, 30);
    const auto levelFive = CardOf(ECard::TRUE86, Rank::Tier4, 5);
    const auto levelSeven = CardOf(ECard::KRYSTALSHIP, Rank::Tier4, 7);
    const auto tiedCommon = CardOf(common, Rank::Tier5, 3);
    const auto tiedRare = CardOf(rare, Rank::Tier5, 3);
    // The cards go in out of order, with the commoner of the tied pair first, so that a sort that
    // merely kept ties as they came would fail.
    player->Cards = {lowRankHighLevel, levelFive, tiedCommon, levelSeven, tiedRare};

    EXPECT_THAT(DeckUI::OwnedInOrder(*player),
                testing::ElementsAre(tiedRare, tiedCommon, levelSeven, levelFive, lowRankHighLevel));
}

TEST_F(Deck, OffersEveryOtherCarOnceRealCarsFirstAndTheRarestFirst) {
    const auto [rare, common] = RareAndCommon();
    // The rarest car is made the placeholder because by rarity alone it would come first; only the
    // rule about real cars can send it to the end.
    CarConfig::GetCardSafe(rare)->IsFakeCommingSoon = true;
    player->Cards = {CardOf(ECard::TRUE86, Rank::Tier1, 1)};

    const std::vector<Ref<CarConfig>> missing = DeckUI::MissingInOrder(*player);
    std::set<ECard> listed;
    for (const Ref<CarConfig>& car : missing) {
        listed.insert(car->EType);
    }
    // The set drops duplicates, so equal sizes mean that no car is listed twice.
    EXPECT_EQ(listed.size(), missing.size());
    // The value of COMINGSOON serves as the number of real cars, so the owned and the missing
    // together have to reach it.
    EXPECT_EQ(missing.size() + player->Cards.size(), static_cast<size_t>(ECard::COMINGSOON));
    EXPECT_FALSE(listed.contains(ECard::TRUE86));

    // Even the rarest placeholder waits behind the commonest real car.
    EXPECT_EQ(missing.back()->EType, rare);
    // The last entry is left out, since the placeholder there is rarer than the cars before it and
    // would break the falling order.
    for (size_t i = 1; i + 1 < missing.size(); ++i) {
        EXPECT_GE(missing[i - 1]->BaseRank, missing[i]->BaseRank) << i;
    }
}

TEST_F(Deck, ASectionOfCarsListsItsTilesAfterItsTitle) {
    const Ref<NonOwnedCardSection> section = Spawn(R"({name: Pack, NonOwnedCardSection: {},
        children: [{name: Title, Rect: {}}, {name: Car, use: screens/garage/missing_tile, NonOwnedCardItem: {Template: true}}]})")
                                                 ->Get<NonOwnedCardSection>();
    section->Assign({CarConfig::GetCardSafe(ECard::ACE), CarConfig::GetCardSafe(ECard::TRUE86)});

    ASSERT_EQ(section->Items.size(), 2);
    EXPECT_EQ(section->Items[0]->AssignedTo()->EType, ECard::ACE);
    // The title keeps sibling index 0, so the two tiles have to take 1 and 2, in the order in
    // which the cars were given.
    EXPECT_EQ(section->Items[0]->GetNode().SiblingIndex(), 1);
    EXPECT_EQ(section->Items[1]->GetNode().SiblingIndex(), 2);
    EXPECT_TRUE(section->Items[1]->Name->GetNode().IsActive());
}

// The China edition's calendar hides no car from a new player either.
TEST_F(DeckInChina, OffersTheSameSixtySixCars) {
    EXPECT_EQ(DeckUI::MissingInOrder(*player).size() + player->Cards.size(), 66);
}

TEST_F(Deck, FusingOpensWithTheFirstPartAtAnyLeague) {
    struct Case {
        bool hasPart;
        League highest;
        League partsPage;
        bool locked;
    };
    // Without a part the league decides: League9 is short of a page at League10, while League10
    // itself is enough. With a part even League1 opens fusing against LeagueMAX.
    for (const auto [hasPart, highest, partsPage, locked] :
         {Case{false, League::League1, League::LeagueMAX, true}, Case{false, League::League9, League::League10, true},
          Case{false, League::League10, League::League10, false},
          Case{true, League::League1, League::LeagueMAX, false}}) {
        // The same player serves all the cases, so a part from an earlier one must not linger.
        player->NParts.clear();
        if (hasPart) {
            player->NParts.push_back(std::make_shared<PartInstance>());
        }
        player->_HighestLeague = highest;
        EXPECT_EQ(DeckUI::IsFuseLocked(*player, partsPage), locked) << hasPart << static_cast<int>(highest);
    }
}

TEST_F(DeckPage, ShowsSixtySixCarsAndHidesTheButtonsThatAreBothLocked) {
    EnterLobby();
    const Ref<DeckUI> deck = Singleton<DeckUI>::Instance();
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->ownedCards.size() + deck->nonOwnedCards.size(), 66);
    // Each tile of a car not owned shows the car and its rarity's stripes, as an owned one does.
    for (const Ref<NonOwnedCardItem>& tile : deck->nonOwnedCards) {
        const CarConfig& car = *tile->AssignedTo();
        EXPECT_TRUE(tile->Icon->GetSprite()) << car.Name();
        ASSERT_TRUE(tile->Decoration) << car.Name();
        EXPECT_NE(tile->Decoration, tile->Frame) << car.Name();
        EXPECT_TRUE(tile->Decoration->GetNode().IsActive()) << car.Name();
        // A car that is not owned has no card, so its stripes come from the base rank of its
        // configuration; an owned tile takes them from the card's own rank.
        EXPECT_EQ(tile->Decoration->GetSprite(), Game::rarityDecorations->Get(EnumName(car.BaseRank))) << car.Name();
    }
    EXPECT_TRUE(deck->FuseLock->IsActive());
    EXPECT_FALSE(deck->SpecialSection->IsActive());

    // While fusing is locked, pressing its button only raises a message.
    deck->OnFuse();
    RunFrames(2);
    EXPECT_EQ(TextAt("Toasts/Toast1/Card/Label"), "Locked");

    // One part opens fusing, and so the section, at any league.
    player->NParts.push_back(std::make_shared<PartInstance>());
    Redraw();
    EXPECT_FALSE(deck->FuseLock->IsActive());
    EXPECT_TRUE(deck->SpecialSection->IsActive());
}

TEST_F(DeckPage, AnEmptyFavouriteSlotSendsAnOwnerToTheirCars) {
    SetLeague(4);
    EnterLobby(LobbyPages::kDeck);
    const Ref<DeckUI> deck = Singleton<DeckUI>::Instance();
    ASSERT_TRUE(deck->FavoriteStreetEmpty->IsActive());
    // The list is put back to its start, so that a position above 0.5 afterwards can only come
    // from the slot's own scrolling.
    deck->scroll->SetVerticalPosition(0);
    RunFrames(2);

    deck->FavoriteStreet->OnFavoriteToast();
    RunSeconds(1.5f);
    EXPECT_GT(deck->scroll->Position().y, 0.5f);

    // Nobody owns an off-road car at the start, so there is nowhere to go.
    deck->scroll->SetVerticalPosition(0);
    RunFrames(2);
    deck->FavoriteOffroad->OnFavoriteToast();
    // The wait is as long as in the first case, so that a scroll would have had time to show.
    RunSeconds(1.5f);
    EXPECT_LT(deck->scroll->Position().y, 0.05f);
}

// A car that the player can develop is marked on its tile, and the mark bounces; the tile also shows the rarity's
// stripes and the parts on the car, each in its slot. A car that can buy nothing carries no mark.
TEST_F(DeckPage, ATileMarksACarThatCanBeDevelopedAndShowsItsParts) {
    const std::shared_ptr<Card> card = player->Cards.front();
    auto turbo = std::make_shared<PartInstance>();
    turbo->ID = 1;
    turbo->DefID = "Turbo_T3_0A";
    // The profile owns the part and the card refers to it by ID alone, so both lists need it
    // before the tile can show it in a slot.
    player->NParts = {turbo};
    card->parts = {turbo->ID};
    // The coins are what make the card upgradable here; taking them away at the end removes the
    // mark again.
    player->SoftCurrency = 1'000'000;
    ASSERT_TRUE(card->IsUpgradable());
    EnterLobby(LobbyPages::kDeck);

    const Ref<OwnedCardItem> tile = Singleton<DeckUI>::Instance()->TileOf(card);
    ASSERT_TRUE(tile && tile->UpgradeIcon && tile->PartSlotsGroup && tile->Decoration);
    EXPECT_EQ(tile->Decoration->GetSprite(), Game::rarityDecorations->Get(EnumName(card->rank)));
    const PartSlotItem::Slots& slots = tile->PartSlotsGroup->PartSlots;
    EXPECT_TRUE(slots[0]->Item->GetNode().IsActiveInTree()) << "the turbo";
    EXPECT_FALSE(slots[3]->Item->GetNode().IsActiveInTree()) << "no tyres";

    ASSERT_TRUE(tile->UpgradeIcon->GetNode().IsActiveInTree());
    // Both start at the opposite extreme, so that the first frame sets them. It has to be lowest()
    // for the highest value, because min() of a float is the smallest positive number and would
    // hide negative positions.
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        lowest = std::min(lowest, tile->UpgradeIcon->GetRect().AnchoredPosition().y);
        highest = std::max(highest, tile->UpgradeIcon->GetRect().AnchoredPosition().y);
    }
    EXPECT_GT(highest - lowest, 6) << "it bounces";

    player->SoftCurrency = 0;
    Redraw();
    EXPECT_FALSE(tile->UpgradeIcon->GetNode().IsActiveInTree());
}

// Out of sight, the garage leaves its tiles as they were; the first frame that shows the page shows them as they are.
TEST_F(DeckPage, TilesChangedOutOfSightAreRightOnTheFirstFrameInView) {
    const std::shared_ptr<Card> card = player->Cards.front();
    player->SoftCurrency = 1'000'000;
    ASSERT_TRUE(card->IsUpgradable());
    EnterLobby();
    const Ref<DeckUI> deck = Singleton<DeckUI>::Instance();
    const Ref<Canvas> page = deck->GetNode().Get<Canvas>();
    const auto tile = std::ranges::find_if(deck->ownedCards,
                                           [&](const Ref<OwnedCardItem>& item) { return item->AssignedTo() == card; });
    // The iterator is dereferenced next, so the test must stop if no tile holds the card.
    ASSERT_NE(tile, deck->ownedCards.end());
    const Ref<Node> mark = (*tile)->UpgradeIcon->GetNode();
    // The mark has to be on at first, or its absence at the end would prove nothing.
    ASSERT_TRUE(mark->IsActive());

    player->SoftCurrency = 0;
    Redraw();
    ASSERT_FALSE(page->IsEnabled()) << "the garage is out of sight";

    swiper->ScrollTo(LobbyPages::kDeck, 0);
    // At least one frame runs, then up to ten in all until the canvas comes on. The loop stops at
    // that very frame, because running further would let a tile that was corrected late pass.
    for (int frame = 0; frame == 0 || (frame < 10 && !page->IsEnabled()); ++frame) {
        RunFrames();
    }
    ASSERT_TRUE(page->IsEnabled());
    EXPECT_FALSE(mark->IsActive());
}

// A tile keeps what it has drawn while the car wears the same, so each change must reach it.
TEST_F(DeckPage, ATileShowsTheSkinAndTheLiveryThatItsCarWearsNow) {
    const std::shared_ptr<Card> card = player->Cards.front();
    ASSERT_EQ(card->type, ECard::TRUE86);
    player->Skins.push_back("TRUE86_sk1");
    EnterLobby(LobbyPages::kDeck);
    const Ref<OwnedCardItem> tile = Singleton<DeckUI>::Instance()->TileOf(card);
    ASSERT_TRUE(tile);
    // A plain tile shows the card art filed under the skin's name and has no material of its own;
    // a material is the sign of a livery.
    const auto showsPlain = [&](std::string_view skin) {
        EXPECT_EQ(tile->Icon->GetSprite(), Game::cardArt->Get(std::string(skin))) << skin;
        EXPECT_FALSE(tile->Icon->material) << skin;
    };
    showsPlain("TRUE86");

    // The skin was added to the profile before the lobby opened, so only the choice of it changes
    // here.
    player->SetSkin(card->type, "TRUE86_sk1");
    Redraw();
    showsPlain("TRUE86_sk1");

    auto livery = std::make_shared<LiverySetup>();
    livery->skin = "TRUE86_sk2";
    livery->Init();
    // The returned livery replaces the local one, because its ID is what the car is told to wear.
    livery = LiveryDataOperation::AddOrSaveLivery(player, livery, true, true);
    // A car wears a livery through the same field as a skin, with the livery's number as text. The
    // tile has to find the skin beneath it, TRUE86_sk2, for its picture.
    player->SetSkin(card->type, std::to_string(livery->ID));
    Redraw();
    EXPECT_EQ(tile->Icon->GetSprite(), Game::cardArt->Get("TRUE86_sk2"));
    EXPECT_TRUE(tile->Icon->material) << "the livery is painted over the skin";

    // Going back to the plain skin has to clear the material as well as change the sprite, or the
    // livery would stay painted on.
    player->SetSkin(card->type, "TRUE86");
    Redraw();
    showsPlain("TRUE86");
}

// It stands in the lobby, beside the garage.
TEST_F(DeckPage, ARacerPassEffectNamesThePassButATapStillTellsItsEnd) {
    // The effect is set before the lobby opens, so that its item is there from the start.
    player->SetSpecialEffect(SpecialEffect::Type::MAGNET, 7200, true);
    EnterLobby();
    const std::vector<Ref<EffectItem>> effects = lobby->GetNode().GetAllInChildren<EffectItem>();
    ASSERT_EQ(effects.size(), 1);
    EXPECT_EQ(effects.front()->TimeLeft->GetText(), Game::localization->Get(Localization::EKey::TROPHYHUNT));

    effects.front()->OnClick();
    RunFrames(2);
    // 7200 seconds are two hours, and some time has passed by the tap, so the message has fallen
    // to 1h 59m.
    EXPECT_THAT(TextAt("Toasts/Toast1/Card/Label"), testing::HasSubstr("1h 59m"));
    EXPECT_NE(TextAt("Toasts/Toast1/Card/Label"), Game::localization->Get(Localization::EKey::TROPHYHUNT));
}

}  // namespace vt
