/*
 * Checks the views for car parts and part sets, from single lines of text up to panels opened by a
 * finger. Tests on PartViews spawn one view, assign data to it and read its texts and tiles, or
 * call a static function alone. Tests on PartPanels and PartPanelsInChinese lay several views out
 * on one page in an offscreen window and tap them through the hit test. Own is the common start:
 * it puts a part into the profile, where sets and cards find it again by its ID.
 */
#include <gmock/gmock.h>

#include "car/stats/MetaModifier.h"
#include "desktop/phone/SimulatedPhone.h"
#include "events/CarDataRecord.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/SpriteSet.h"
#include "game/profile/Card.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/views/PartDetailUI.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartItemSimple.h"
#include "garage/parts/views/PartModifierUI.h"
#include "garage/parts/views/PartSection.h"
#include "garage/parts/views/PartSetGroup.h"
#include "garage/parts/views/PartSetWidget.h"
#include "garage/parts/views/PartSummaryItem.h"
#include "garage/parts/views/PartWidget.h"
#include "garage/parts/views/PartsGroup.h"
#include "online/CloudKit.h"
#include "platform/core/math/Box2.h"
#include "platform/core/text/Graphemes.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/GameTest.h"
#include "tests/support/GraphicsTest.h"
#include "tools/playtest/Hand.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using testing::ElementsAre;

std::string TextOf(const Ref<Text>& label) {
    return label->GetText();
}

class PartViews : public GameTest {
protected:
    std::shared_ptr<PartInstance> Own(std::string_view id) {
        // The profile and the caller share the part, so a test can compare it with what a view
        // shows.
        return player->NParts.emplace_back(PartDefinition::Get(id)->CreateInstance());
    }
};

std::vector<std::string> ShownIcons(Node& row) {
    std::vector<std::string> shown;
    for (const Ref<PartItemSimple>& tile : row.GetAllInChildren<PartItemSimple>()) {
        shown.push_back(tile->AssignedTo()->DefID);
    }
    return shown;
}

}  // namespace

TEST_F(PartViews, AnotherPlayersUnknownPartsAreLeftOutOfItsRow) {
    const Ref<PartsGroup> row = Spawn("use: screens/garage/parts/parts_group")->Get<PartsGroup>();
    CarDataRecord record;
    // The middle one has no definition, as happens with a part that this game does not know.
    record.parts = {{.DefID = "Tire_T4_0A"}, {.DefID = "Wing_T9_0Z"}, {.DefID = "Turbo_T1_0A"}};

    row->Bind(record);
    EXPECT_THAT(ShownIcons(row->GetNode()), ElementsAre("Tire_T4_0A", "Turbo_T1_0A"));
    const auto empties = std::ranges::count_if(
        row->GetNode().Children(), [](const Node* child) { return child->Name() == "Empty" && child->IsActive(); });
    // Two tiles and two placeholders make a row of four: the unknown part leaves an empty place,
    // not a gap.
    EXPECT_EQ(empties, 2);

    // A tile that is handed such a part anyway stays empty rather than fail.
    const Ref<PartItem> tile = Spawn("use: screens/garage/parts/part_tile")->Get<PartItem>();
    tile->Assign(std::make_shared<PartInstance>(PartInstance{.DefID = "Wing_T9_0Z"}));
    EXPECT_FALSE(tile->Icon->GetNode().IsActive());
}

TEST_F(PartViews, BonusesReadAsWholeNumbersOrWholePerCentsRoundedToEven) {
    struct Case {
        int32_t absolute;
        float share;
        std::string line, fuseLine;
    };
    for (const auto& [absolute, share, line, fuseLine] :
         {Case{12, 0.5f, "+12", "+12"}, Case{-4, 0, "+4", "+4"}, Case{0, 0.125f, "+12%", "+12%"},
          Case{0, 0.135f, "+14%", "+14%"}, Case{0, 0, "", "+0%"}}) {
        MetaModifier modifier;
        modifier.AbsoluteInfluence = absolute;
        modifier.PercentInfuence = share;
        EXPECT_EQ(PartModifierUI::ValueText(modifier), line) << absolute << " " << share;
        EXPECT_EQ(PartModifierIncreaseUI::IncreaseText(modifier), fuseLine) << absolute << " " << share;
    }
}

TEST_F(PartViews, AFusePreviewShowsTheOldValueOnlyWhereThereIsOneAndSumsReadByStat) {
    const Ref<PartModifierIncreaseUI> line =
        Spawn("use: screens/garage/parts/part_modifier_increase")->Get<PartModifierIncreaseUI>();
    const auto& modifiers = PartDefinition::Get("Turbo_T2_0A")->Modifiers;
    // The pair holds the old and the new modifier; null stands for a part that had none before the
    // fuse.
    line->Assign({nullptr, modifiers[1]});
    EXPECT_FALSE(line->Value->GetNode().IsActive());
    EXPECT_EQ(TextOf(line->Value2), "+12");
    // The same line is used again, so the old value that was hidden has to come back.
    line->Assign({PartDefinition::Get("Turbo_T1_0A")->Modifiers[1], modifiers[1]});
    EXPECT_TRUE(line->Value->GetNode().IsActive());
    EXPECT_EQ(TextOf(line->Value), "+6");
    EXPECT_EQ(TextOf(line->Name), Game::localization->Get("MOD_MetaDrift"));

    const Ref<PartModifierSection> section =
        Spawn("{use: screens/garage/parts/part_modifier_section, with: {key: CARPARTS}}")->Get<PartModifierSection>();
    section->Assign({{"TS", 24}, {"HD", 7}});
    RunFrames();
    const auto lines = section->GetNode().GetAllInChildren<PartSummaryItem>();
    ASSERT_EQ(lines.size(), 2u);
    // The first line is at index 1 because another child of the section stands before the lines.
    EXPECT_EQ(lines[0]->GetNode().SiblingIndex(), 1);
    EXPECT_EQ(TextOf(lines[0]->Property), Game::localization->Get(EKey::PartMod_TS));
    EXPECT_EQ(TextOf(lines[0]->Value), "+24");
}

TEST_F(PartViews, ATappedTileScrollsOnlyAsFarAsItsMarginComesIntoView) {
    struct Case {
        // The edges are measured down from the top of the content and include the margin.
        float top, bottom, position, expected;
    };
    // A list of 1000 units in a view of 400, which can scroll by 600. Positions run from 0 at the bottom to 1 at the
    // top.
    for (auto [top, bottom, position, expected] :
         {Case{100, 240, 1, 1}, Case{480, 620, 1, 1 - 220.0f / 600}, Case{80, 220, 0, 1 - 80.0f / 600},
          Case{-20, 120, 1, 1}, Case{880, 1020, 1, 0}}) {
        // An edge at 620 lies 220 below the view, so the list scrolls by 220 and the position
        // becomes 1 - 220/600. An upper edge at 80 needs a scroll of exactly 80. Edges beyond the
        // content, such as -20 or 1020, are held to the ends 1 and 0.
        EXPECT_FLOAT_EQ(PartItem::ScrollToShow(top, bottom, 1000, 400, position), expected) << top << " " << position;
    }
    // Content shorter than its view cannot scroll, and there is no range to divide by, so the
    // position stays as it was.
    EXPECT_FLOAT_EQ(PartItem::ScrollToShow(300, 500, 300, 400, 0.5f), 0.5f);
}

TEST_F(PartViews, ASetIsTitledNewOnlyUntilItIsSavedAndLosesThePartsThatAreGone) {
    const Ref<PartSetWidget> panel = Spawn("use: screens/garage/parts/part_set_widget")->Get<PartSetWidget>();
    const std::string newSet = Game::localization->Get(EKey::NEWPARTSET);
    const auto turbo = Own("Turbo_T2_0A");
    const auto secondTurbo = Own("Turbo_T3_0B");
    // 999 is the ID of no owned part.
    const auto set = std::make_shared<PartSet>(PartSet{"", {turbo->ID, 999, secondTurbo->ID}});

    panel->Assign(set);
    EXPECT_EQ(TextOf(panel->Title), newSet);
    EXPECT_EQ(TextOf(panel->PartUI->Title), newSet);
    // Assigning to the panel changes the set itself: the missing ID is gone and the others keep
    // their order.
    EXPECT_THAT(set->PartIDs, ElementsAre(turbo->ID, secondTurbo->ID));
    EXPECT_EQ(panel->PartUI->PartSlots[0]->Item->AssignedTo(), turbo);

    // Being in the profile's list is what makes a set count as saved. Its name is still empty, and
    // now the title shows it that way.
    player->PartSets.push_back(set);
    panel->Assign(set);
    EXPECT_EQ(TextOf(panel->Title), "");
    EXPECT_EQ(TextOf(panel->PartUI->Title), "");
}

TEST_F(PartViews, ApplyingASetReplacesTheCarsPartsInTheSetsOrder) {
    const auto ecu = Own("ECU_T1_0A");
    const auto tire = Own("Tire_T2_0A");
    const auto card = std::make_shared<Card>(MetaGame::ECard{});
    // The turbo is on the car but not in the set, so applying the set has to take it off.
    card->parts = {Own("Turbo_T1_0A")->ID};

    PartSetGroup::Apply(std::make_shared<PartSet>(PartSet{"Rain", {tire->ID, ecu->ID}}), *card);
    EXPECT_THAT(card->parts, ElementsAre(tire->ID, ecu->ID));
}

TEST_F(PartViews, ARenamedSetTakesAtMostTwentyCharactersAndKeepsItsNameOnCancelOrNothing) {
    const std::string emoji = "\xF0\x9F\x8F\x8E";  // a racing car, one character of four bytes
    std::string longName;
    for (int i = 0; i < 25; ++i) {
        // 5 emojis and 20 letters make 25 characters but 40 bytes, so a limit counted in bytes
        // would cut at the wrong place.
        longName += i % 5 == 0 ? emoji : "a";
    }
    ASSERT_EQ(SplitGraphemes(longName).size(), 25u);
    EXPECT_EQ(SplitGraphemes(*PartSetGroup::NameFrom(longName)).size(), 20u);
    // No value means that the name is to stay as it is.
    EXPECT_EQ(PartSetGroup::NameFrom(""), std::nullopt);

    CloudKit::Instance = Node::CreateDormant("CloudKit")->Add<CloudKit>();
    // Installed before any rename starts, so that its dialogs can be answered from here.
    PhoneDialogs& dialogs = SimulatedPhone::Install().dialogs;
    const Ref<PartSetWidget> panel = Spawn("use: screens/garage/parts/part_set_widget")->Get<PartSetWidget>();
    panel->GetNode().SetActive(true);
    const Ref<PartSetGroup> row = panel->PartUI;
    const auto set = std::make_shared<PartSet>(PartSet{"Dry", {}});
    const std::string save = Game::localization->Get(EKey::POPUP_SAVE, false);
    const std::string cancel = Game::localization->Get(EKey::POPUP_CANCEL, false);

    struct Case {
        std::string button, typed, expected;
    };
    // The cases build on each other, as the set is shared: "Wet" from the first has to outlast the
    // cancelled and the empty input. An empty expectation stands for the first 20 characters of
    // the long name.
    for (const auto& [button, typed, expected] :
         {Case{save, "Wet", "Wet"}, Case{cancel, "Snow", "Wet"}, Case{save, "", "Wet"}, Case{save, longName, ""}}) {
        // Rename runs as a routine over several frames: it opens the dialog, waits for the answer
        // and then sets the name. The frames before and after the answer give it time for both
        // halves.
        row->StartRoutine(row->Rename(set));
        RunFrames(5);
        // Has to stop the test, since the next line reads from the dialog.
        ASSERT_NE(dialogs.Front(), nullptr);
        EXPECT_EQ(dialogs.Front()->title, Game::localization->Get(EKey::PARTSET, false));
        dialogs.Answer(button, typed);
        RunFrames(5);
        EXPECT_EQ(set->Name, expected.empty() ? FirstGraphemes(longName, 20) : expected) << button << " " << typed;
    }
}

/// The views in a picture, tapped by a finger through the real hit test.
template <class Base>
class PartGallery : public Base {
protected:
    PartGallery() {
        // The members below are ready by now, so the page is spawned with the offscreen window in
        // place. Names from Base need "this->", because Base depends on the template argument.
        page = this->Spawn("use: templates/PartGallery");
        this->RunFrames(2);
    }

    std::shared_ptr<PartInstance> Own(std::string_view id, std::vector<std::string> enhancements = {}) {
        const auto part = PartDefinition::Get(id)->CreateInstance();
        part->EMods = std::move(enhancements);
        return this->player->NParts.emplace_back(part);
    }

    void Tap(Node& node) {
        this->RunFrames();
        // Looks for a point where a tap really reaches the node, and names what is in the way if
        // there is none.
        const Aim aim = Aim::ToTap(node);
        // A failed assertion returns from Tap only; the calling test goes on, so it has to check
        // the effect of the tap itself.
        ASSERT_TRUE(aim) << node.Path() << " " << aim.obstacle;
        hand.Tap(aim.point);
        this->RunFrames(2);
    }

    /// Some of every rarity, two of them enhanced, and one part of another player's.
    std::vector<std::shared_ptr<PartInstance>> FillList() {
        // This part has no ID of its own and is not put into the profile. Its enhancements are
        // given as levels, where the others list them by name.
        auto theirs = PartDefinition::Get("Tire_T4_0B")->CreateInstanceNoID();
        theirs->EModLevels = {3, 0};
        std::vector parts{Own("Turbo_T1_0A"),
                          Own("ECU_T2_0B"),
                          Own("Damper_T3_0A", {"Grip_T2"}),
                          Own("Tire_T4_0A", {"Drift_T2", "MaxSpeed_T4"}),
                          Own("Turbo_T4_0C"),
                          theirs};
        section().Assign(parts);
        page->Find("Detail")->template Get<PartDetailUI>()->Assign(parts[3]);
        // A set refers to parts by ID, so it can only hold those that the profile owns.
        page->Find("Set")->template Get<PartSetGroup>()->Assign(
            std::make_shared<PartSet>(PartSet{"", {parts[0]->ID, parts[2]->ID, parts[3]->ID}}));
        this->RunFrames(2);
        return parts;
    }

    PartSection& section() const { return *page->Find("List/Rows")->template Get<PartSection>(); }
    PartWidget& partPanel() const { return *page->Find("PartWidget")->template Get<PartWidget>(); }
    PartSetWidget& setPanel() const { return *page->Find("PartSetWidget")->template Get<PartSetWidget>(); }

    Ref<Node> page;
    Window window{{.kind = Window::Kind::Offscreen}};
    // The hand moves in steps and runs the test's frames between them, so the page can react to
    // the press and the release.
    Hand hand{[this] { this->RunFrames(); }};
};

/// The sprites that a tile's pips show, in order.
std::vector<Ref<Sprite>> Pips(const PartItem& tile) {
    std::vector<Ref<Sprite>> shown;
    for (const Ref<Image>& pip : tile.Enhances) {
        // Pips not in use are inactive, so the length of the result is the number on show.
        if (pip->GetNode().IsActive()) {
            shown.push_back(pip->GetSprite());
        }
    }
    return shown;
}

using PartPanels = PartGallery<GameTest>;
using PartPanelsInChinese = PartGallery<ChinaGameTest>;

TEST_F(PartPanels, OnlyTopPartsShowAPipForEachEnhancementTier) {
    const auto parts = FillList();
    const auto tileOf = [&](size_t i) -> const PartItem& {
        // Searched by part, since the section may order its tiles differently from the list it was
        // given.
        return **std::ranges::find(section().Items(), parts[i],
                                   [](const Ref<PartItem>& tile) { return tile->AssignedTo(); });
    };
    const SpriteSet& tiers = *Game::enhancingTiers;

    // The damper has an enhancement but is below the top rarity, so no pip shows.
    EXPECT_THAT(Pips(tileOf(2)), ElementsAre());
    // Tiers count from 1 and sprites from 0: T2 is sprite 1 and T4 is sprite 3.
    EXPECT_THAT(Pips(tileOf(3)), ElementsAre(tiers.Get(1), tiers.Get(3)));
    EXPECT_THAT(Pips(tileOf(4)), ElementsAre());
    // Read from the levels 3 and 0: the 3 gives sprite 2, and the 0 gives no pip.
    EXPECT_THAT(Pips(tileOf(5)), ElementsAre(tiers.Get(2)));
}

TEST_F(PartPanels, ATappedTileOpensItsPanelUnderItUntilAPressElsewhere) {
    const auto parts = FillList();
    Node& tile = section().Items()[3]->GetNode();
    Tap(tile);
    ASSERT_TRUE(partPanel().IsShown());
    EXPECT_EQ(partPanel().PartUI->AssignedTo(), section().Items()[3]->AssignedTo());
    EXPECT_FALSE(partPanel().ActionButton->IsActive());

    // The bottom frame lies on the tile, and the body below it.
    const Box2 frame = partPanel().FrameBottom->ScreenBox();
    const Box2 onScreen = tile.Get<Rect>()->ScreenBox();
    EXPECT_NEAR(frame.Center().x, onScreen.Center().x, 1);
    EXPECT_NEAR(frame.Center().y, onScreen.Center().y, 1);
    // Screen y grows upwards, so below means that the top of the body is under the bottom of the
    // tile.
    EXPECT_LT(partPanel().BGBottom->GetRect().ScreenBox().max.y, onScreen.min.y);
    SaveShot(Graphics::Screenshot(), "part_panel");

    // Its name takes no taps, but a press there is a press on the panel.
    hand.Tap(partPanel().PartUI->Name->GetRect().ScreenBox().Center());
    RunFrames(2);
    EXPECT_TRUE(partPanel().IsShown());
    // A press outside the panel closes it.
    Tap(*page->Find("Set/Title"));
    EXPECT_FALSE(partPanel().GetNode().IsActive());
}

TEST_F(PartPanels, ATileHalfBelowTheListScrollsUpUntilItsMarginShows) {
    std::vector<std::shared_ptr<PartInstance>> parts;
    for (int i = 0; i < 20; ++i) {
        parts.push_back(Own("ECU_T1_0A"));
    }
    section().Assign(parts);
    RunFrames(2);

    // Four to a row of 152 units, and a list 560 high: the fourth row is cut off at its foot.
    Rect& list = *page->Find("List")->Get<Rect>();
    // Index 12 is the first tile of the fourth row, which spans 456 to 608 units while the view
    // ends at 560.
    Rect& tile = *section().Items()[12]->GetNode().Get<Rect>();
    // The margin is given in layout units but boxes on screen are in pixels, so it has to be
    // scaled.
    const float pixelsPerUnit = list.ScreenBox().Width() / list.Width();
    // Makes sure that the tile really is cut off; otherwise no scroll would be needed and the test
    // would show nothing.
    ASSERT_LT(tile.ScreenBox().min.y, list.ScreenBox().min.y);

    Tap(tile.GetNode());
    RunFrames(2);
    // The tile stops exactly one margin above the foot of the list, so the scroll goes no further
    // than needed.
    EXPECT_NEAR(tile.ScreenBox().min.y - list.ScreenBox().min.y, PartItem::PartSelectionOffset * pixelsPerUnit, 1);
}

TEST_F(PartPanels, ASetsPanelOffersToApplyRenameOrDeleteAndDeletingSavesTheList) {
    FillList();
    const auto set = std::make_shared<PartSet>(PartSet{"Rain", {player->NParts[0]->ID, player->NParts[3]->ID}});
    // The set has to be in the profile's list, as that is where deleting takes it from.
    player->PartSets.push_back(set);
    Node& row = *page->Find("Set");
    row.Get<PartSetGroup>()->Assign(set);
    Tap(row);
    ASSERT_TRUE(setPanel().IsShown());

    const Localization& texts = *Game::localization;
    EXPECT_EQ(TextOf(setPanel().ActionButtonText), texts.Get(EKey::APPLY));
    EXPECT_EQ(TextOf(setPanel().ActionButtonText2), texts.Get(EKey::RENAME));
    EXPECT_EQ(TextOf(setPanel().ActionButtonText3), texts.Get(EKey::PREMOVE));
    EXPECT_EQ(TextOf(setPanel().Title), "Rain");
    // A row is taller than a tile, and still its panel hangs below it.
    const Box2 onScreen = row.Get<Rect>()->ScreenBox();
    EXPECT_NEAR(setPanel().FrameBottom->ScreenBox().Center().y, onScreen.Center().y, 1);
    EXPECT_LT(setPanel().BGBottom->GetRect().ScreenBox().max.y, onScreen.min.y);
    SaveShot(Graphics::Screenshot(), "part_set_panel");

    // The third button deletes the set and closes the panel, which would otherwise show a set that
    // is gone.
    Tap(*setPanel().ActionButton3);
    EXPECT_TRUE(player->PartSets.empty());
    EXPECT_FALSE(setPanel().GetNode().IsActive());
}

TEST_F(PartPanels, ARowNearTheFootOfTheScreenHasItsPanelAboveIt) {
    FillList();
    Node& row = *page->Find("Set");
    Rect& rect = *row.Get<Rect>();
    const Box2 screen = page->Get<Rect>()->ScreenBox();
    // Moves the row down until little more than 40 units are left under it, too few for the
    // panel's body.
    rect.SetAnchoredPosition({0, -page->Get<Rect>()->Height() + rect.Height() + 40});
    Tap(row);
    ASSERT_TRUE(setPanel().IsShown());

    const Box2 onScreen = rect.ScreenBox();
    const Box2 body = setPanel().BGBottom->GetRect().ScreenBox();
    EXPECT_NEAR(setPanel().FrameBottom->ScreenBox().Center().y, onScreen.Center().y, 1);
    EXPECT_GT(body.min.y, onScreen.max.y);
    // Opening upwards must not push the body past the top edge of the screen.
    EXPECT_LT(body.max.y, screen.max.y);
    SaveShot(Graphics::Screenshot(), "part_set_panel_above");
}

TEST_F(PartPanelsInChinese, ReadInChinese) {
    FillList();
    Tap(section().Items()[3]->GetNode());
    ASSERT_TRUE(partPanel().IsShown());
    // The texts are judged from the picture; the test itself only makes sure that the panel opens.
    SaveShot(Graphics::Screenshot(), "part_panel_chinese");
}

}  // namespace vt
