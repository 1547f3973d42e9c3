#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "events/CarDataRecord.h"
#include "events/MilestoneConfig.h"
#include "events/PopupVeloRankStage.h"
#include "events/SpeedHunterData.h"
#include "events/VeloRankRecordItem.h"
#include "events/VeloRankState.h"
#include "events/rooms/SpeedHunterItem.h"
#include "framework/localization/Localization.h"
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
#include "platform/core/reflect/Enum.h"
#include "platform/render/Screen.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/TreeBuilder.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/RewardsTest.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

using enum UniAmount::Type;
using AmountViews = RewardsTest;

constexpr float kSmallestTextSize = 18;  // the theme's

/// The reward tiles that content builds, each file built on its own in the page of the scene.
class RewardTilesOfContent : public RewardsTest {
protected:
    /// A popup is built in a popup layer of its own.
    Ref<Node> Build(const std::string& key) {
        const bool isPopup = Content::PathOf(key).stem().string().starts_with("Popup");
        const Ref<Node> built =
            Spawn(isPopup ? "{name: Layer, use: screens/popups/layer, children: [{name: Built, use: " + key + "}]}"
                          : "{name: Built, use: " + key + "}");
        built->SetParent(NodeAt("Page"));
        // The popup layer puts its popups away as it starts, and then fades itself out.
        RunSeconds(1);
        return isPopup ? built->Find("Built") : built;
    }

    static void Unbuild(const Ref<Node>& built) {
        DestroyNow(built->Parent()->Name() == "Layer" ? built->Parent() : built);
    }

    /// Switches on a tile and what holds it, as a list does for the rows that it shows and a popup for its canvas and
    /// its layer's.
    static void ShowAt(Node& node) {
        const Ref<Node> page = NodeAt("Page");
        for (Node* shown = &node; shown != page.Get(); shown = shown->Parent().Get()) {
            shown->SetActive(true);
            if (const Ref<Canvas> canvas = shown->Get<Canvas>()) {
                canvas->SetEnabled(true);
            }
        }
    }

    /// Moves what was built so that the tile stands in the middle of the screen, where a plate shows its name.
    static void BringIntoSight(const Node& tile, Node& built) {
        const Vec2 offset = Screen::Size() * 0.5f - tile.Get<Rect>()->ScreenBox().Center();
        const float pixelsPerUnit = built.Parent()->Scale().y;
        built.SetLocalPosition(built.LocalPosition() + Vec3(offset / pixelsPerUnit, 0));
    }
};

/// The size at which a label is drawn when its screen is at rest: the size that the layout has given it, times the
/// scales of the nodes that hold it as the file sets them, whatever an animation is doing to them now. A node that
/// the file does not hold, such as a plate spawned into a tile, keeps its own scale.
float DrawnSize(Text& label, const Node& built, Node& asLoaded) {
    const std::string root = built.Path() + "/";
    float scale = 1;
    for (const Node* node = &label.GetNode(); node != &built; node = node->Parent().Get()) {
        const Ref<Node> loaded = asLoaded.Find(node->Path().substr(root.size()));
        scale *= (loaded ? loaded.Get() : node)->LocalScale().y;
    }
    return label.Typeset().size * scale * asLoaded.LocalScale().y;
}

/// The files of content that hold a reward tile.
std::vector<std::string> FilesWithRewardTiles() {
    std::vector<std::string> files;
    for (const char* folder : {"screens/", "widgets/"}) {
        for (const std::string& key : Content::Keys(folder)) {
            const Ref<Node> tree = LoadTree(key, FieldReader::Scope::Fragment);
            if (!tree->GetAllInChildren<UniAmountUI>(Search::All).empty()) {
                files.push_back(key);
            }
            DestroyNow(tree);
        }
    }
    return files;
}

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

// The card of another player's car, on its own and inside the rows of rooms and of the week's days: its level and name
// apart, its rarity's stripes over the frame, and its parts with an empty square for each free slot.
TEST_F(AmountViews, ARecordedCarShowsItsLevelStripesAndParts) {
    const auto record = std::make_shared<CarDataRecord>();
    record->type = MetaGame::ECard::TRUE86;
    record->rank = MetaGame::Rank::Tier3;
    record->level = 7;
    record->parts = {{.DefID = "Turbo_T3_0A"}, {.DefID = "Tire_T1_0A"}};

    // A row seats the first-placed player with that car, and shows the car in its card.
    const auto seated = [&](auto& row, auto member) {
        member->Place = 1;
        member->Car = {record};
        row.Assign(member);
        return row.Car;
    };
    struct Case {
        const char* where;
        std::function<Ref<UniCardItem>()> show;
    };
    for (const auto& [where, show] : {
             Case{"alone",
                  [&] {
                      const Ref<UniCardItem> card = Spawn("{name: Card, use: widgets/car_card}")->Get<UniCardItem>();
                      card->Assign(record);
                      return card;
                  }},
             Case{"a room's seat",
                  [&] {
                      return seated(*Spawn("{name: Seat, use: screens/events/rooms/room_row, SpeedHunterItem: "
                                           "{Template: false}}")
                                         ->Get<SpeedHunterItem>(),
                                    std::make_shared<SpeedHunterRecord>());
                  }},
             Case{"a day's seat",
                  [&] {
                      return seated(*Spawn("{name: Seat, use: screens/events/velorank_day_row, "
                                           "VeloRankStageRecordItem: {Template: false}}")
                                         ->Get<VeloRankStageRecordItem>(),
                                    std::make_shared<VeloRankDayRecord>());
                  }},
         }) {
        const Ref<UniCardItem> card = show();
        RunFrames(2);
        ASSERT_TRUE(card) << where;
        EXPECT_TRUE(card->GetNode().IsActiveInTree()) << where;
        EXPECT_EQ(card->LevelText->GetText(), "Lv. 7") << where;
        EXPECT_NE(card->NameText, card->LevelText) << where;
        EXPECT_EQ(card->NameText->GetText(), CardLabels::NameText(record->type)) << where;
        EXPECT_NE(card->Decoration, card->Icon) << where;
        EXPECT_EQ(card->Decoration->GetSprite(), Game::rarityDecorations->Get("Tier3")) << where;

        ASSERT_TRUE(card->PartPreview) << where;
        Node& parts = card->PartPreview->GetNode();
        EXPECT_EQ(parts.GetAllInChildren<PartItemSimple>().size(), 2) << where;
        const auto isShownEmpty = [](const Node* node) {
            return node->IsActive() && node->Name().starts_with("Empty");
        };
        EXPECT_EQ(std::ranges::count_if(parts.Children(), isShownEmpty), 2) << where;
    }
}

// Every reward tile of content reads its count at the theme's smallest text size or larger, as drawn, even where it is
// drawn small, as under a converted car of a summary.
TEST_F(RewardTilesOfContent, ShowTheirCountsLegibly) {
    // The most snippets that a converted car gives, in the smallest tiles of all.
    const UniAmount largest = UniAmount::Currency(UniIDs::Snippet, 200);
    size_t measured = 0;
    for (const std::string& key : FilesWithRewardTiles()) {
        // A file that needs arguments is measured in the files that give them.
        if (key == "screens/shop/offers/deal_card" || key == "screens/shop/offers/shop_deal" ||
            key == "screens/race/driving") {
            continue;
        }
        const Ref<Node> built = Build(key);
        const Ref<Node> asLoaded = LoadTree(key, FieldReader::Scope::Fragment);
        const std::vector<Ref<UniAmountUI>> tiles = built->GetAllInChildren<UniAmountUI>(Search::All);
        for (const Ref<UniAmountUI>& tile : tiles) {
            ShowAt(tile->GetNode());
            tile->Assign(largest);
        }
        RunFrames(2);
        for (const Ref<UniAmountUI>& tile : tiles) {
            if (tile->CountText && tile->CountGroup->IsActive()) {
                EXPECT_GE(DrawnSize(*tile->CountText, *built, *asLoaded), kSmallestTextSize)
                    << key << " " << tile->GetNode().Path();
                ++measured;
            }
        }
        DestroyNow(asLoaded);
        Unbuild(built);
    }
    EXPECT_GT(measured, 100U);
}

/// Every pair of a plate and a language.
std::vector<std::pair<UniAmount, Lang>> Every(const std::vector<UniAmount>& plates,
                                              const std::vector<Lang>& languages) {
    std::vector<std::pair<UniAmount, Lang>> pairs;
    for (const UniAmount& plate : plates) {
        for (const Lang language : languages) {
            pairs.emplace_back(plate, language);
        }
    }
    return pairs;
}

// Each plate that content gives is shown, in the tile that gives it and in every language, with its name at the theme's
// smallest text size or larger, as drawn: the plate pass's, the deals', the sponsor track's, and any of them in the
// summary of what was won. (The betting board's prize is a frame, which has no name of its own.)
TEST_F(RewardTilesOfContent, ShowThePlatesThatTheyGiveWithLegibleNames) {
    const UniAmount passPlate{PLATE, "103_Limited", 1};
    const UniAmount sponsorPlate{PLATE, "52_Sponsor", 1};
    const std::vector<UniAmount> dealPlates{
        {PLATE, "105_StartupSpecial", 1}, {PLATE, "108_Quantum", 1}, {PLATE, "109_Samurai", 1}};
    struct Case {
        std::string file, tile;
        std::vector<UniAmount> plates;
    };
    std::vector<UniAmount> every{passPlate, sponsorPlate};
    every.insert(every.end(), dealPlates.begin(), dealPlates.end());
    for (const auto& [file, tile, plates] : {
             Case{"screens/shop/offers/PopupCards", "Card/Body/List/Rows/Plate/Instant/Rewards", {passPlate}},
             Case{"screens/shop/ShopPage", "List/Rows/Sections/StartupDeal/Rewards/Second", dealPlates},
             Case{"screens/events/trophy_hunt_row", "Sponsor/Reward", {sponsorPlate}},
             Case{"screens/popups/PopupRevealSummary", "Card/Body/Stage/Amounts/Rows/Amount/Reward", every},
         }) {
        const Ref<Node> built = Build(file);
        const Ref<Node> asLoaded = LoadTree(file, FieldReader::Scope::Fragment);
        const Ref<Node> found = built->Find(tile);
        ASSERT_TRUE(found) << file << " " << tile;
        Node& holder = *found;
        ShowAt(holder);
        for (const auto& [plate, language] : Every(plates, EnumValues<Lang>())) {
            SCOPED_TRACE(fmt::format("{} {} {}", file, plate.id, EnumName(language)));
            Game::localization->currentLanguage = language;
            if (const Ref<UniAmountUIGroup> group = holder.Get<UniAmountUIGroup>()) {
                group->Assign({plate});
            } else {
                holder.Get<UniAmountUI>()->Assign(plate);
            }
            RunSeconds(1);
            const Ref<UniAmountUI> shown = holder.GetInChildren<UniAmountUI>();
            ASSERT_TRUE(shown && shown->GetPlate({}));
            BringIntoSight(shown->GetNode(), *built);
            RunSeconds(1);
            const Ref<Text> label = shown->GetPlate({})->GetNode().GetInChildren<Text>(Search::All);
            ASSERT_TRUE(label);
            Text& name = *label;
            // Right-to-left text comes with its direction mark.
            ASSERT_THAT(name.GetText(), testing::HasSubstr(Game::localization->Get("PLATE_" + plate.id)));
            EXPECT_FALSE(name.Overflows()) << name.GetText();
            EXPECT_GE(DrawnSize(name, *built, *asLoaded), kSmallestTextSize);
        }
        DestroyNow(asLoaded);
        Unbuild(built);
    }
}

}  // namespace
}  // namespace vt
