/*
 * Plays the fuse and enhance screens as a player would: a part is chosen through its tile and
 * panel, lands in a slot or raises a question, and the action then takes coins and replaces the
 * parts. Cards and sets refer to parts by ID, so a result carries the ID of the first part.
 * Enhancing leaves two results in EnhancedParts until one is chosen. Screens need frames to
 * appear, to come back or to take a part, hence the RunFrames calls between steps.
 */
#include <gmock/gmock.h>

#include "framework/component/Singleton.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/settings/GameSettings.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/PartsConfig.h"
#include "garage/parts/fusing/PopupEnhance.h"
#include "garage/parts/fusing/PopupEnhanceChoice.h"
#include "garage/parts/fusing/PopupFuse.h"
#include "garage/parts/views/PartDetailUI.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSetGroup.h"
#include "garage/parts/views/PartSlotItem.h"
#include "garage/parts/views/PartWidget.h"
#include "garage/reveal/PopupRevealCard.h"
#include "platform/core/math/Box2.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using Part = std::shared_ptr<PartInstance>;

class Workshop : public LobbyTest {
protected:
    Workshop() {
        EnterLobby();
        // Enough for the costs checked below, 200 for a fusion and 3000 for an enhancement, so a
        // refusal does not come from a lack of coins.
        player->SoftCurrency = 10000;
    }

    Part Own(std::string_view id, std::vector<std::string> enhancements = {}) {
        const Part part = PartDefinition::Get(id)->CreateInstance();
        part->EMods = std::move(enhancements);
        return player->NParts.emplace_back(part);
    }

    std::shared_ptr<Card> CarWith(const Part& part) {
        // The player must have a card by now, since front() needs one. Its former parts are
        // replaced, leaving this part alone in the first place.
        const std::shared_ptr<Card>& card = player->Cards.front();
        card->parts = {part->ID};
        return card;
    }

    static PopupFuse& Fuse() { return *Singleton<PopupFuse>::Instance(); }
    static PopupEnhance& Enhance() { return *Singleton<PopupEnhance>::Instance(); }
    static PopupSimpleMessage& Message() { return *Singleton<PopupSimpleMessage>::Instance(); }

    template <class Screen>
    void Open() {
        ShowPopup<Screen>(player);
        RunFrames(2);
    }

    /// Through the tile and its panel, as a player does it.
    void Choose(PartWorkshop& screen, const Part& part, bool andFill = false) {
        // The tile gets the part first, then the screen sets up the actions for it, and the button
        // press relies on both. Choosing a part that is already slotted takes it out again.
        screen.PartWidget->Assign(part);
        screen.OfferActions(part);
        andFill ? screen.PartWidget->OnActionButton2() : screen.PartWidget->OnActionButton();
        RunFrames();
    }

    PartsConfig& config = *Game::settings().PartsConfig;
};

}  // namespace

TEST_F(Workshop, AddAndFillTakesLikeIconsFirstAndTheFusedPartKeepsTheFirstSlotsPlace) {
    const Part first = Own("Turbo_T1_0B");
    const Part other = Own("Turbo_T1_0A");
    const Part same = Own("Turbo_T1_0B");
    const Part again = Own("Turbo_T1_0B");
    const Part tire = Own("Tire_T1_0B");
    const std::shared_ptr<Card> card = CarWith(first);
    const int64_t coins = player->SoftCurrency;
    Open<PopupFuse>();

    // Parts with the first one's ending, 0B, are filled in before the 0A, although the 0A was
    // added ahead of them.
    Choose(Fuse(), first, /*andFill=*/true);
    EXPECT_THAT(Fuse().Fusing, ElementsAre(first, same, again, other));
    Fuse().popup.popupSystem->HideAllPopups();
    Open<PopupFuse>();
    EXPECT_THAT(Fuse().Fusing, ElementsAre(nullptr, nullptr, nullptr, nullptr));

    Choose(Fuse(), first, /*andFill=*/true);
    // This part is already slotted, so it comes out. The place it frees is then refused to the
    // tire, which is of another type than the turbos.
    Choose(Fuse(), other);
    Choose(Fuse(), tire);
    EXPECT_THAT(Fuse().Fusing, ElementsAre(first, same, again, nullptr));
    EXPECT_FALSE(Fuse().FullSlots);
    Fuse().OnFuse();
    EXPECT_EQ(player->SoftCurrency, coins) << "three parts do not fuse";

    Choose(Fuse(), other);
    EXPECT_TRUE(Fuse().FullSlots);
    EXPECT_TRUE(Fuse().ActionButton->IsActiveInTree());
    Fuse().OnFuse();
    EXPECT_EQ(player->SoftCurrency, coins - 200);
    ASSERT_EQ(player->NParts.size(), 2u);
    // The four turbos are gone and the result is appended, so the tire moves to the front. The
    // result takes over the ID of the first part, which keeps the card's reference valid;
    // PartsConfig::Fuse by itself hands out a new ID.
    EXPECT_EQ(player->NParts[0], tire);
    const Part fused = player->NParts[1];
    EXPECT_EQ(fused->DefID, "Turbo_T2_0B");
    EXPECT_EQ(fused->ID, first->ID);
    EXPECT_TRUE(fused->EMods.empty());
    EXPECT_TRUE(fused->IsInstalledOn(*card));
    RunSeconds(0.5f);
    EXPECT_THAT(Singleton<PopupRevealCard>::Instance()->AssignedTo().Assignment2, ElementsAre(fused));
}

TEST_F(Workshop, RefusalsSayWhyAndATopPartOrAnotherTypeIsNeverSlotted) {
    const Part first = Own("Turbo_T1_0B");
    const Part tire = Own("Tire_T1_0B");
    const Part top = Own("Turbo_T4_0A");
    Open<PopupFuse>();

    // T4 is the top tier and has nothing to fuse into, so it is refused even while all slots are
    // empty.
    Choose(Fuse(), top);
    EXPECT_EQ(Fuse().Fusing[0], nullptr);
    // Once this turbo holds the first slot, the others must match it, so the tire leaves them
    // empty.
    Choose(Fuse(), first);
    Choose(Fuse(), tire);
    EXPECT_THAT(Fuse().Fusing, ElementsAre(first, nullptr, nullptr, nullptr));

    // Taking the first part out empties every slot and drops the preview.
    Choose(Fuse(), first);
    EXPECT_EQ(Fuse().FusedResult, nullptr);
    EXPECT_FALSE(Fuse().ResultItem->GetNode().IsActive());
}

TEST_F(Workshop, AWarnedPartGoesIntoTheNextEmptySlotOfTheScreenThatComesBack) {
    const Part first = Own("Turbo_T1_0B");
    const Part second = Own("Turbo_T1_0B");
    const Part installed = Own("Turbo_T1_0B");
    CarWith(installed);
    Open<PopupFuse>();
    Choose(Fuse(), first);
    Choose(Fuse(), second);

    // A part in use on a car raises a question, and the fuse screen gives way to it. A yes brings
    // the screen back with the part in the third slot, the next free one.
    Choose(Fuse(), installed);
    EXPECT_TRUE(Message().popup.canvas->IsEnabled());
    EXPECT_FALSE(Fuse().popup.canvas->IsEnabled());
    Message().OnClick();
    RunFrames(3);
    EXPECT_TRUE(Fuse().popup.canvas->IsEnabled());
    EXPECT_THAT(Fuse().Fusing, ElementsAre(first, second, installed, nullptr));

    // Answered no, the screen comes back as it was.
    const Part inSet = Own("Turbo_T1_0B");
    player->PartSets.push_back(std::make_shared<PartSet>(PartSet{.PartIDs = {inSet->ID}}));
    Choose(Fuse(), inSet);
    EXPECT_TRUE(Message().popup.canvas->IsEnabled());
    // Hiding the message without a click counts as no: the part stays out although it would fit
    // the last slot.
    Message().popup.popupSystem->HideAllPopups();
    RunFrames(3);
    EXPECT_TRUE(Fuse().popup.canvas->IsEnabled());
    EXPECT_THAT(Fuse().Fusing, ElementsAre(first, second, installed, nullptr));
}

TEST_F(Workshop, AnEnhancementWaitsWithTheMainPartsPlaceKeptInCarsAndSets) {
    const Part main = Own("Tire_T4_0A");
    const Part used = Own("Tire_T4_0B", {"Drift_T1"});
    const std::shared_ptr<Card> card = CarWith(main);
    const auto set = std::make_shared<PartSet>(PartSet{.PartIDs = {main->ID}});
    player->PartSets.push_back(set);
    const int64_t coins = player->SoftCurrency;
    Open<PopupEnhance>();

    Enhance().OnEnhance();
    EXPECT_EQ(player->SoftCurrency, coins) << "no parts in the slots";
    Choose(Enhance(), main);
    Choose(Enhance(), used);
    EXPECT_TRUE(Message().popup.canvas->IsEnabled()) << "an enhanced part is lost with its bonuses";
    Message().OnClick();
    RunFrames(3);
    EXPECT_THAT(Enhance().Enhancing, ElementsAre(main, used));

    Enhance().OnEnhance();
    RunFrames(2);
    EXPECT_EQ(player->SoftCurrency, coins - 3000);
    // Both inputs leave NParts at once, so until a choice is made no part there has the main
    // part's ID. Both results carry it, so whichever is kept fits the references in the car and
    // the set.
    EXPECT_TRUE(player->NParts.empty());
    ASSERT_EQ(player->EnhancedParts.size(), 2u);
    for (const Part& result : player->EnhancedParts) {
        EXPECT_EQ(result->ID, main->ID);
        // One entry each: the main part had none, and the bonus of the part used up does not come
        // on top.
        EXPECT_EQ(result->EMods.size(), 1u);
    }
    EXPECT_TRUE(Singleton<PopupEnhanceChoice>::Instance()->popup.canvas->IsEnabled());

    // A part set drawn while the choice waits keeps the part.
    const Ref<PartSetGroup> row = Spawn(R"(
PartSetGroup: {Title: Title, PartSlots: [Slots/Turbo, Slots/ECU, Slots/Damper, Slots/Tire]}
children:
  - {name: Title, use: widgets/heading}
  - {name: Slots, use: widgets/part_row}
)")
                                      ->Get<PartSetGroup>();
    // The set's ID matches nothing in NParts just now, and drawing the row must not strip it from
    // the set as if the part were lost.
    row->Assign(set);
    EXPECT_THAT(set->PartIDs, ElementsAre(main->ID));

    // Copied first, since choosing empties EnhancedParts. Index 1 then keeps the second result and
    // drops the first.
    const Part kept = player->EnhancedParts[1];
    Singleton<PopupEnhanceChoice>::Instance()->OnChoose(1);
    EXPECT_THAT(player->NParts, ElementsAre(kept));
    EXPECT_TRUE(player->EnhancedParts.empty());
    EXPECT_TRUE(kept->IsInstalledOn(*card));
}

// The two results stand side by side, each over its own Keep button, so that their bonuses are read across.
TEST_F(Workshop, TheResultsToChooseFromStandSideBySide) {
    // The results go straight into EnhancedParts, so the choice can be laid out without a draw or
    // a cost.
    for (const char* bonus : {"Drift_T1", "Grip_T1"}) {
        player->EnhancedParts.push_back(PartDefinition::Get("Tire_T4_0A")->CreateInstance());
        player->EnhancedParts.back()->EMods = {bonus};
    }
    PopupEnhanceChoice::Show();
    RunSeconds(1);

    const PopupEnhanceChoice& choice = *Singleton<PopupEnhanceChoice>::Instance();
    ASSERT_EQ(choice.Choices.size(), 2u);
    std::vector<Box2> details;
    std::vector<Box2> buttons;
    for (const Ref<PartDetailUI>& detail : choice.Choices) {
        ASSERT_TRUE(detail->GetNode().IsActive());
        details.push_back(detail->GetNode().Get<Rect>()->ScreenBox());
        // Looked up from the detail's own parent, so that each result is paired with the button of
        // its column.
        buttons.push_back(detail->GetNode().Parent()->Find("Keep")->Get<Rect>()->ScreenBox());
    }
    // The first result must end no further right than the second begins, and their centers may
    // differ in height by 1 at most.
    EXPECT_LE(details[0].max.x, details[1].min.x);
    EXPECT_NEAR(details[0].Center().y, details[1].Center().y, 1);
    for (size_t i = 0; i < details.size(); ++i) {
        EXPECT_NEAR(buttons[i].Center().x, details[i].Center().x, 1) << i;
        // Screen y grows upwards here, so the button is below when its top edge does not pass the
        // result's bottom edge.
        EXPECT_LE(buttons[i].max.y, details[i].min.y) << i << ": the button stands below its result";
    }
}

TEST_F(Workshop, ADrawWithNothingToGiveCostsNothing) {
    const Part main = Own("Turbo_T4_0A");
    Own("Turbo_T4_0B");
    const int64_t coins = player->SoftCurrency;
    // A copy, because clear() empties the list in the settings object itself; it is put back once
    // the attempt is over.
    const auto modifiers = config.EnhancingModifiers;
    config.EnhancingModifiers.clear();
    Open<PopupEnhance>();
    Choose(Enhance(), main);
    Choose(Enhance(), player->NParts[1]);
    // Without modifiers there is no result to offer, and the screen then takes neither the coins
    // nor the two parts.
    Enhance().OnEnhance();
    config.EnhancingModifiers = modifiers;

    EXPECT_EQ(player->SoftCurrency, coins);
    EXPECT_EQ(player->NParts.size(), 2u);
    EXPECT_TRUE(player->EnhancedParts.empty());
}

}  // namespace vt
