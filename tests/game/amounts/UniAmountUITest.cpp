#include <limits>

#include <gmock/gmock.h>

#include "events/CarDataRecord.h"
#include "events/MilestoneConfig.h"
#include "events/VeloRankRecordItem.h"
#include "events/VeloRankState.h"
#include "framework/popups/rows/RewardsItem.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/amounts/UniCardItem.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "garage/parts/views/PartItemSimple.h"
#include "garage/parts/views/PartsGroup.h"
#include "garage/tiles/CardLabels.h"
#include "lobby/NamePlate.h"
#include "lobby/toolkit/TimeIconController.h"
#include "platform/render/texture/Sprite.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/RewardsTest.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

using enum UniAmount::Type;
using AmountViews = RewardsTest;

TEST_F(AmountViews, EachKindHasItsCountAndBackground) {
    struct Case {
        UniAmount amount;
        std::string count, background;
    };
    for (const auto& [amount, count, background] : {
             Case{UniAmount::Currency(UniIDs::HardCurrency, 50), "x50", "UNIBG-purple"},
             Case{UniAmount::Currency(UniIDs::TalentSuper, 1), "", "UNIBG-purple"},
             Case{UniAmount::Currency(UniIDs::Trophies, -3), "-3", "UNIBG-yellow"},
             Case{UniAmount::Currency(UniIDs::Event4, 0), "", "UNIBG-grey"},
             Case{{EXPANDTO, UniIDs::Talents, 2}, "x2", "UNIBG-purple"},
             Case{{EXPANDTO, UniIDs::Materials, 2}, "x2", "UNIBG-grey"},
             Case{{SMOKE, "Red", 2}, "", "UNIBG-smoke"},
         }) {
        EXPECT_EQ(amount.GetCount(true), count) << amount.id;
        EXPECT_EQ(amount.GetBGName(), background) << amount.id;
    }

    EXPECT_EQ(UniAmount::Currency(UniIDs::HardCurrency, 300).GetCostCount(), "<color=#ff0000ff>100</color>/300");
    EXPECT_EQ(UniAmount::Currency(UniIDs::SoftCurrency, 1000).GetCostCount(), "1,000/1,000");
}

TEST_F(AmountViews, AReusedTileKeepsNothingOfItsLastAmount) {
    UniAmountUI& tile = *At<UniAmountUI>("Page/Tile");

    tile.Assign({BLUEPRINT, "APEX", 3});
    EXPECT_TRUE(tile.CarImage->GetNode().IsActive());
    EXPECT_EQ(tile.Icon->GetRect().AnchoredPosition(), Vec2(34.5f, -34.5f));

    for (const UniAmount& iconless : {UniAmount{CAR, "APEX", 1}, {STICKER, "65000", 1}, {PART, "Unknown", 1}}) {
        tile.Assign(iconless);
        EXPECT_FALSE(tile.Icon->IsEnabled()) << iconless.id;
        EXPECT_FALSE(tile.CountGroup->IsActive()) << iconless.id;
    }

    tile.Assign(UniAmount::Currency(UniIDs::HardCurrency, 50));
    EXPECT_TRUE(tile.Icon->IsEnabled() && tile.CountGroup->IsActive());
    EXPECT_FALSE(tile.CarImage->GetNode().IsActive());
    EXPECT_EQ(tile.Icon->GetSprite()->Name(), "HardCurrency");
    EXPECT_EQ(tile.Icon->GetRect().AnchoredPosition(), Vec2(0));
}

// A reward carries at most a 32-bit count, and its tile shows the largest of them whole and legible. A count is a plain
// number after its "x", without the groups of a currency.
TEST_F(AmountViews, ATileShowsTheLargestRewardWhole) {
    UniAmountUI& tile = *At<UniAmountUI>("Page/Tile");
    tile.Assign(UniAmount::Currency(UniIDs::SoftCurrency, std::numeric_limits<int32_t>::max()));
    RunFrames(2);
    EXPECT_EQ(tile.CountText->GetText(), "x2147483647");
    EXPECT_FALSE(tile.CountText->Overflows());
    EXPECT_GE(tile.CountText->Typeset().size, 18);  // the theme's smallest text
}

// The week's standings show their rewards at half size, and each count there still reads at the theme's smallest text
// size or larger.
TEST_F(AmountViews, AStandingsRowShowsItsRewardCountsLegibly) {
    const Ref<Node> row =
        Spawn("{name: Seat, use: screens/events/velorank_row, VeloRankRecordItem: {Template: false}}");
    row->SetParent(NodeAt("Page"));
    row->Get<Rect>()->SetSizeDelta({702, 104});
    auto record = std::make_shared<VeloRankRecord>();
    record->Place = 1;
    record->Score = 60;
    record->Rewards.Items = {UniAmount::Currency(UniIDs::HardCurrency, 60),
                             UniAmount::Currency(UniIDs::SoftCurrency, 2000)};
    row->Get<VeloRankRecordItem>()->Assign(record);
    RunFrames(2);

    const std::vector<Ref<UniAmountUI>>& tiles = row->Get<VeloRankRecordItem>()->Rewards->items;
    ASSERT_EQ(tiles.size(), 2);
    for (const Ref<UniAmountUI>& tile : tiles) {
        Text& count = *tile->CountText;
        EXPECT_FALSE(count.Overflows()) << count.GetText();
        EXPECT_GE(count.Typeset().size * count.GetNode().Scale().y, 18) << count.GetText();
    }
}

TEST_F(AmountViews, ATapExplainsTheAmount) {
    const UniAmount gems = UniAmount::Currency(UniIDs::HardCurrency, 50);
    At<UniAmountUI>("Page/Tile")->Assign(gems);
    Tap("Page/Tile");
    RunSeconds(1);
    EXPECT_THAT(ToastTexts(), testing::ElementsAre(gems.ToTypeString(), gems.LocalizationDescription()));
}

// A plate is shown as the plate itself, over the tile's background, with a clock that ticks under it. Any other reward
// in the same tile puts its icon back.
TEST_F(AmountViews, APlateRewardShowsThePlateWithATickingClock) {
    UniAmountUI& tile = *At<UniAmountUI>("Page/Tile");
    tile.Assign({PLATE, "107_Stake", 1, 14});
    RunSeconds(1.5f);

    ASSERT_TRUE(tile.PlateParent && tile.Clock);
    EXPECT_TRUE(tile.PlateParent->GetNode().IsActiveInTree());
    const Ref<NamePlate> plate = tile.GetPlate({});
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->GetNode().Parent().Get(), &tile.PlateParent->GetNode());
    EXPECT_FALSE(tile.Icon->IsEnabled());
    EXPECT_TRUE(tile.BG->IsEnabled());
    EXPECT_NE(tile.Clock->Hand->LocalEuler().z, 0) << "the hand has clicked on";

    tile.Assign(UniAmount::Currency(UniIDs::HardCurrency, 50));
    EXPECT_FALSE(tile.PlateParent->GetNode().IsActiveInTree());
    EXPECT_TRUE(tile.Icon->IsEnabled());
}

// On the board's list of prizes, a tap on a prize plate tells how long it lasts, and a tap on gems what they are.
TEST_F(AmountViews, APrizePlateIsExplainedByHowLongItLasts) {
    const UniAmount frame{PLATE, "107_Stake", 1, 14};
    const UniAmount gems = UniAmount::Currency(UniIDs::HardCurrency, 300);
    auto step = std::make_shared<MilestoneStep>();
    step->Requirement = 1;
    step->Rewards = {gems, frame};
    At<RewardsItem>("Page/Ranks")->Assign(step);
    RunSeconds(1);

    const std::vector<Ref<UniAmountUI>>& tiles = At<RewardsItem>("Page/Ranks")->mItems;
    ASSERT_EQ(tiles.size(), 2);
    const Aim aim = Aim::ToTap(tiles[1]->PlateParent->GetNode());
    ASSERT_TRUE(aim) << aim.obstacle;
    hand.Tap(aim.point);
    RunSeconds(1);
    EXPECT_THAT(ToastTexts(), testing::Contains(frame.LocalizationDescription(false)));
    EXPECT_THAT(frame.LocalizationDescription(false), testing::HasSubstr("14"));
}

TEST_F(AmountViews, ARecordedCarShowsItsLevel) {
    const Ref<UniCardItem> item = Spawn(R"(
        UniCardItem: {NameText: Name, LevelText: Level, Icon: ., Frame: ., Rank: ., CarTypeIcon: ., Decoration: .}
        Image: {}
        children: [{name: Name, Text: {}}, {name: Level, Text: {}}])")
                                      ->Get<UniCardItem>();
    const auto record = std::make_shared<CarDataRecord>();
    record->type = MetaGame::ECard::TRUE86;
    record->level = 7;

    item->Assign(record);
    EXPECT_EQ(item->LevelText->GetText(), "Lv. 7");
    EXPECT_NE(item->NameText->GetText(), "");
}

// The card of another player's car, as the rows of rooms, days and daily stars show it: its level and name apart, its
// rarity's stripes over the frame, and its parts with an empty square for each free slot.
TEST_F(AmountViews, ARecordedCarShowsItsLevelStripesAndParts) {
    const Ref<UniCardItem> card = Spawn("{name: Card, use: widgets/car_card}")->Get<UniCardItem>();
    const auto record = std::make_shared<CarDataRecord>();
    record->type = MetaGame::ECard::TRUE86;
    record->rank = MetaGame::Rank::Tier3;
    record->level = 7;
    record->parts = {{.DefID = "Turbo_T3_0A"}, {.DefID = "Tire_T1_0A"}};

    card->Assign(record);
    RunFrames(2);
    EXPECT_EQ(card->LevelText->GetText(), "Lv. 7");
    EXPECT_NE(card->NameText, card->LevelText);
    EXPECT_EQ(card->NameText->GetText(), CardLabels::NameText(record->type));
    EXPECT_NE(card->Decoration, card->Icon);
    EXPECT_EQ(card->Decoration->GetSprite(), Game::rarityDecorations->Get("Tier3"));

    ASSERT_TRUE(card->PartPreview);
    EXPECT_EQ(card->PartPreview->GetNode().GetAllInChildren<PartItemSimple>().size(), 2);
    const auto isShownEmpty = [](const Node* node) { return node->IsActive() && node->Name().starts_with("Empty"); };
    EXPECT_EQ(std::ranges::count_if(card->PartPreview->GetNode().Children(), isShownEmpty), 2);
}

}  // namespace
}  // namespace vt
