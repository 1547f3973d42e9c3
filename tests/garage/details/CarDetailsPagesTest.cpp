#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/profile/Card.h"
#include "garage/deck/DeckUI.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/reset/PopupRefund.h"
#include "garage/tiles/SkinItemUI.h"
#include "garage/tiles/SmokeItemUI.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/SkinData.h"
#include "shop/SmokeData.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using DetailPage = PopupCardDetails::DetailPage;
using PartAction = PopupCardDetails::PartAction;

constexpr std::string_view kStreetMaterial = "LvlUpMatStreet";

/// The lobby, with the car details open on the first car of a new player, a Street car.
class CarPages : public LobbyTest {
protected:
    CarPages() {
        card = player->Cards.front();
        EnterLobby();
    }

    PopupCardDetails& Open() {
        ShowPopup<PopupCardDetails>(card);
        RunSeconds(0.5f);
        return *Singleton<PopupCardDetails>::Instance();
    }

    void TurnTo(PopupCardDetails& details, DetailPage page) {
        details.Swiping->ScrollTo(details.Swiping->pages.at(static_cast<size_t>(page)), 0, true);
        RunFrames(3);
    }

    std::shared_ptr<PartInstance> Own(uint32_t id, std::string definition) {
        return player->NParts.emplace_back(std::make_shared<PartInstance>(PartInstance{.ID = id, .DefID = definition}));
    }

    std::shared_ptr<Card> card;
};

TEST_F(CarPages, APartGoesOnInItsTypesPlaceAndComesOffWhenInstalled) {
    const auto turbo = Own(1, "Turbo_T3_0A");
    const auto otherTurbo = Own(2, "Turbo_T1_0B");
    const auto tires = Own(3, "Tire_T4_0A");
    card->parts = {1};

    struct Case {
        std::shared_ptr<PartInstance> part;
        bool owned;
        PartAction action;
    };
    for (const auto& [part, owned, action] :
         {Case{turbo, true, PartAction::Remove}, Case{otherTurbo, true, PartAction::Replace},
          Case{otherTurbo, false, PartAction::Replace}, Case{tires, true, PartAction::Install},
          Case{tires, false, PartAction::None}}) {
        EXPECT_EQ(PopupCardDetails::ActionFor(*card, *part, owned), action) << part->DefID << owned;
    }

    EXPECT_TRUE(PopupCardDetails::ApplyPartAction(*card, *otherTurbo));
    EXPECT_THAT(card->parts, ElementsAre(2));
    EXPECT_TRUE(PopupCardDetails::ApplyPartAction(*card, *tires));
    EXPECT_THAT(card->parts, ElementsAre(2, 3));
    EXPECT_TRUE(PopupCardDetails::ApplyPartAction(*card, *otherTurbo));
    EXPECT_THAT(card->parts, ElementsAre(3));
}

TEST_F(CarPages, EveryTakenSlotRefusesANewPartAndLeavesTheCarAsItWas) {
    // Ids of parts that are gone still hold their places until the card is cleaned.
    card->parts = {91, 92, 93, 94};
    const auto tires = Own(3, "Tire_T4_0A");
    EXPECT_FALSE(PopupCardDetails::ApplyPartAction(*card, *tires));
    EXPECT_THAT(card->parts, ElementsAre(91, 92, 93, 94));
}

TEST_F(CarPages, InstalledPartsMakeTheCarFasterOnItsStatsPage) {
    // The slick tires add 30 to the launch.
    Own(1, "Tire_T4_0A");
    const CarConfig& before = PopupCardDetails::ComputeStats(*card, card->rank);
    const int32_t launch = before.MetaCache[CompressionCurve::Source::MetaEarlyAcc];
    card->parts = {1};
    const CarConfig& after = PopupCardDetails::ComputeStats(*card, card->rank);
    EXPECT_EQ(after.MetaCache[CompressionCurve::Source::MetaEarlyAcc], launch + 30);
}

TEST_F(CarPages, ASetOfTheCarsPartsFollowsTheOrderOfThePartList) {
    Own(5, "Tire_T4_0A");
    Own(1, "Turbo_T3_0A");
    Own(2, "ECU_T2_0A");
    card->parts = {1, 5};
    player->PartSets.push_back(std::make_shared<PartSet>());

    const std::shared_ptr<PartSet> set = PopupCardDetails::NewSetOf(*card, *player);
    EXPECT_EQ(set->Name, "Part set 2");
    EXPECT_THAT(set->PartIDs, ElementsAre(5, 1));

    card->parts.clear();
    EXPECT_TRUE(PopupCardDetails::NewSetOf(*card, *player)->PartIDs.empty());
}

// A smoke priced in the materials of whichever class buys it is paid in the car's own.
TEST_F(CarPages, ACosmeticIsPaidAtThePriceShownForTheCarsClass) {
    const std::shared_ptr<SmokeData> smoke = Game::settings().Smokes().at(1);
    const UniAmountList stored = smoke->Price;
    smoke->Price = UniAmountList{{UniAmount::Make(UniAmount::Type::EXPANDTO, UniIDs::Materials, 3)}};
    player->SoftCurrency = 0;
    player->ChangeCurrency(kStreetMaterial, 2);

    PopupCardDetails& details = Open();
    TurnTo(details, DetailPage::Style);
    const Ref<Node> tile =
        details.GetNode().Find("Card/Body/Pager/Pages/Style/Styles/Rows/Smokes/Smoke" + smoke->SmokeName);
    ASSERT_TRUE(tile);
    tile->Get<SmokeItemUI>()->Select();
    RunFrames();
    EXPECT_EQ(PopupCardDetails::PriceFor(smoke->Price, *card).Items.at(0).id, kStreetMaterial);

    // Two materials are short of three: nothing is taken.
    Tap(details.ButtonBuy);
    EXPECT_EQ(player->GetCurrency(kStreetMaterial), 2);
    EXPECT_TRUE(player->Smokes.empty());

    player->ChangeCurrency(kStreetMaterial, 1);
    Tap(details.ButtonBuy);
    EXPECT_EQ(player->GetCurrency(kStreetMaterial), 0);
    EXPECT_THAT(player->Smokes, ElementsAre(smoke->SmokeName));
    EXPECT_EQ(card->GetAdditionalData()->smoke, smoke->SmokeName);
    smoke->Price = stored;
}

// The tiles' marks are the catalogue's own rule: bare, a car wears its stock paint and the first smoke; a bought and
// worn one takes the "in use" mark over, and the stock paint keeps only its "owned" one.
TEST_F(CarPages, TheSkinAndSmokeTilesMarkWhatTheCarWearsAndWhatThePlayerOwns) {
    const auto skins = PopupCardDetails::SkinsOf(card->type);
    const auto smokes = Game::settings().Smokes();
    ASSERT_GE(skins.size(), 2u);
    ASSERT_TRUE(skins.at(1)->HasPrice());
    ASSERT_TRUE(smokes.at(1)->HasPrice());
    PopupCardDetails& details = Open();

    struct Marks {
        bool inUse, owned;
        bool operator==(const Marks&) const = default;
    };
    const auto skinMarks = [&](size_t row) {
        const SkinItemUI& tile = *details.NormalSkins->Items().at(row);
        return Marks{tile.InUseBadge->IsActive(), tile.OwnedBadge->IsActive()};
    };
    const auto smokeMarks = [&](const std::string& name) {
        const Ref<Node> tile = details.GetNode().Find("Card/Body/Pager/Pages/Style/Styles/Rows/Smokes/Smoke" + name);
        const SmokeItemUI& smoke = *tile->Get<SmokeItemUI>();
        return Marks{smoke.InUse->IsActive(), smoke.OwnedBadge->IsActive()};
    };

    EXPECT_EQ(skinMarks(0), (Marks{true, false}));
    EXPECT_EQ(skinMarks(1), (Marks{false, false}));
    EXPECT_EQ(smokeMarks(smokes[0]->SmokeName), (Marks{true, true}));
    EXPECT_EQ(smokeMarks(smokes[1]->SmokeName), (Marks{false, false}));

    player->Skins.push_back(skins[1]->SkinName);
    player->Smokes.push_back(smokes[1]->SmokeName);
    player->SetSkin(card->type, skins[1]->SkinName);
    player->SetSmoke(card->type, smokes[1]->SmokeName);
    details.UpdateItems();

    EXPECT_EQ(skinMarks(0), (Marks{false, true}));
    EXPECT_EQ(skinMarks(1), (Marks{true, false}));
    EXPECT_EQ(smokeMarks(smokes[0]->SmokeName), (Marks{false, true}));
    EXPECT_EQ(smokeMarks(smokes[1]->SmokeName), (Marks{true, true}));
}

// The first tier of skins stands on a plain background and the higher ones on a dressed-up one. A limited skin is
// marked over the car while it is looked at, and the mark goes when another skin is.
TEST_F(CarPages, SkinTilesStandOnTheirTiersAndALimitedSkinIsMarkedOverTheCar) {
    card->type = MetaGame::ECard::SEVEN;
    PopupCardDetails& details = Open();
    TurnTo(details, DetailPage::Skin);
    const std::vector<Ref<SkinItemUI>>& tiles = details.NormalSkins->Items();
    ASSERT_GE(tiles.size(), 3U);

    std::set<std::string> backgrounds;
    for (const Ref<SkinItemUI>& tile : tiles) {
        const SkinData& skin = *tile->GetSkinData();
        ASSERT_TRUE(tile->BG && tile->BG->GetSprite()) << skin.SkinName;
        const std::string& background = tile->BG->GetSprite()->Name();
        EXPECT_EQ(background, skin.Tier == SkinTier::Tier1 ? "tier_standard" : "tier_premium") << skin.SkinName;
        backgrounds.insert(background);
    }
    EXPECT_EQ(backgrounds.size(), 2U) << "the car has skins of more than one tier";

    const auto limited = std::ranges::find_if(tiles, [](const auto& tile) { return tile->GetSkinData()->Exclusive; });
    const auto plain = std::ranges::find_if(tiles, [](const auto& tile) { return !tile->GetSkinData()->Exclusive; });
    ASSERT_NE(limited, tiles.end());
    const Ref<Node> mark = details.LimitedSkin;
    ASSERT_TRUE(mark);
    (*limited)->OnSelect();
    RunFrames(2);
    EXPECT_TRUE(mark->IsActive());
    const Ref<Text> label = mark->GetInChildren<Text>();
    ASSERT_TRUE(label) << "the mark says what it marks";
    EXPECT_EQ(label->GetText(), "Limited skin");
    EXPECT_GT(mark->Get<Rect>()->Width(), label->GetRect().Width());

    (*plain)->OnSelect();
    RunFrames(2);
    EXPECT_FALSE(mark->IsActive());
}

// A cost line stands in line with the rows above and reads at the size of body text while the bar has room for it,
// and even beside the two buttons of the level-up page, the most that a counter holds is read whole, at a legible size,
// with the buttons whole beside it.
TEST_F(CarPages, ACostIsReadWholeBesideTheButtonsUpToTheLargestHolding) {
    constexpr int64_t kMostOf64Bits = std::numeric_limits<int64_t>::max();
    constexpr float kBodySize = 28;             // the theme's body text
    constexpr float kSmallestLegibleSize = 18;  // the theme's smallest text
    struct Case {
        DetailPage page;
        int64_t held;
        bool roomy;  ///< it fits at the size of body text
    };
    card->level = 4;
    player->SoftCurrency = 850;  // the popup opens on the first case's page
    player->LvlUpMatStreet = 850;
    const std::shared_ptr<SmokeData> smoke = Game::settings().Smokes().at(2);
    PopupCardDetails& details = Open();
    const float rowsStart = details.GetNode().Find("Card/Body")->Get<Rect>()->ScreenBox().min.x;
    for (const auto& [page, held, roomy] :
         {Case{DetailPage::Stats, 850, true}, Case{DetailPage::Style, 5'000'000, true},
          Case{DetailPage::Style, kMostOf64Bits, false}, Case{DetailPage::Stats, kMostOf64Bits, false}}) {
        player->SoftCurrency = held;
        player->LvlUpMatStreet = held;
        TurnTo(details, page);
        if (page == DetailPage::Style) {
            details.GetNode()
                .Find("Card/Body/Pager/Pages/Style/Styles/Rows/Smokes/Smoke" + smoke->SmokeName)
                ->Get<SmokeItemUI>()
                ->Select();
        }
        RunFrames(2);

        float buttonsStart = std::numeric_limits<float>::max();
        for (const Node* node : details.GetNode().Find("Card/Body/Bar/Actions/Buttons")->Children()) {
            if (node->IsActive()) {
                buttonsStart = std::min(buttonsStart, node->Get<Rect>()->ScreenBox().min.x);
                if (const Ref<Text> label = node->Find("Label") ? node->Find("Label")->Get<Text>() : nullptr) {
                    EXPECT_FALSE(label->Overflows()) << label->GetText();
                    EXPECT_EQ(label->Typeset().lineCount, 1) << label->GetText();
                }
            }
        }
        for (const Ref<UniAmountUI>& cost : details.Costs) {
            if (!cost->GetNode().IsActiveInTree()) {
                continue;
            }
            Text& count = *cost->GetNode().Find("Count")->Get<Text>();
            const std::string where = std::to_string(static_cast<int>(page)) + " " + count.GetText();
            EXPECT_NEAR(cost->GetNode().Find("Icon")->Get<Rect>()->ScreenBox().min.x, rowsStart, 0.5f) << where;
            EXPECT_FALSE(count.Overflows()) << where;
            EXPECT_GE(count.Typeset().size, roomy ? kBodySize : kSmallestLegibleSize) << where;
            EXPECT_LE(count.GetRect().ScreenBox().max.x, buttonsStart) << where;
        }
    }
}

TEST_F(CarPages, TheSkinListStartsWithTheStockPaintAndLeavesOutLiveries) {
    const auto skins = PopupCardDetails::SkinsOf(card->type);
    ASSERT_GE(skins.size(), 2u);
    EXPECT_TRUE(skins.front()->IsOriginal());
    EXPECT_FALSE(player->OwnsSkin(skins.at(1).get()));
    for (const auto& skin : skins) {
        EXPECT_FALSE(skin->Livery) << skin->SkinName;
    }
}

TEST_F(CarPages, AResetGivesBackLevelsUpgradesAndRanksMergedByCurrency) {
    // Levels 2 and 3 cost 60 and 90 coins, the first upgrade 200 coins and 2 talents, and the first rank-up 2
    // blueprints.
    card->level = 3;
    card->upgrade = 1;
    card->rank = MetaGame::Rank::Tier2;
    std::vector<std::string> refund;
    for (const UniAmount& amount : PopupRefund::RefundFor(*card)) {
        refund.push_back(amount.id + " " + std::to_string(amount.amount));
    }
    EXPECT_THAT(refund, ElementsAre("SoftCurrency 350", "TalentStreet 2", std::string(EnumName(card->type)) + " 2"));

    // At its first rank the car gives back no blueprints, rather than none of them.
    card->rank = card->GetBaseRarity();
    EXPECT_EQ(PopupRefund::RefundFor(*card).size(), 2u);
}

TEST_F(CarPages, ACarThatWasOnlyRankedUpHasNothingToReset) {
    card->rank = MetaGame::Rank::Tier2;
    PopupCardDetails& details = Open();
    details.OnRefund();
    RunFrames(2);
    EXPECT_FALSE(Singleton<PopupRefund>::Instance()->popup.canvas->IsEnabled());
    EXPECT_EQ(card->rank, MetaGame::Rank::Tier2);
}

// The deck asks the parts page, by its name, from which league fusing opens to a player without parts.
TEST_F(CarPages, FusingOpensFromTheLeagueOfThePartsPage) {
    Open();
    const Ref<DeckUI> deck = Singleton<DeckUI>::Instance();
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->GetPartpageUnlockLeague(), MetaGame::League::League2);
    EXPECT_TRUE(DeckUI::IsFuseLocked(*player, deck->GetPartpageUnlockLeague()));
}

}  // namespace
}  // namespace vt
