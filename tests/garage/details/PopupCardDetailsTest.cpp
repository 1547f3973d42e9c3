/*
 * Drives the car details popup in a running lobby and checks what each action does to the card,
 * the player's currencies, the toasts and the widgets. A test first sets up the profile, then
 * opens the popup and acts through a tap or a direct call to the handler. The card is shared with
 * the player's profile, so a test can read results from it, but after changing it behind an open
 * popup it calls ReAssign to have the widgets redrawn. Frames or seconds are run after steps that
 * need time to take effect.
 */
#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "car/stats/MetaModifierConditioned.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/popups/PopupSystem.h"
#include "framework/popups/SimpleMessage.h"
#include "framework/settings/GameSettings.h"
#include "game/profile/Card.h"
#include "garage/BlueprintData.h"
#include "garage/PaginationHelper.h"
#include "garage/details/CarUpgradeItem.h"
#include "garage/details/CardDetailItems.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/tiles/OwnedCardItem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/device/Device.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using DetailPage = PopupCardDetails::DetailPage;
using enum MetaGame::Rank;

// The ids of what the fixture's Street car pays with besides coins: materials for some of its
// levels and talents for its upgrades.
constexpr std::string_view kStreetMaterial = "LvlUpMatStreet";
constexpr std::string_view kStreetTalent = "TalentStreet";

/// The lobby, with the car details open on the first car of a new player: a Street car of rank Tier1.
class CarDetails : public LobbyTest {
protected:
    CarDetails() {
        card = player->Cards.front();
        EnterLobby();
    }

    PopupCardDetails& Open(std::shared_ptr<Card> shown) {
        ShowPopup<PopupCardDetails>(std::move(shown));
        RunSeconds(0.5f);
        return Details();
    }

    static PopupCardDetails& Details() { return *Singleton<PopupCardDetails>::Instance(); }

    // The value of a DetailPage doubles as the index of its page in the pager, so the order of the
    // enum must match the order of the pages.
    void TurnTo(DetailPage page) {
        Details().Swiping->ScrollTo(Details().Swiping->pages.at(static_cast<size_t>(page)), 0, true);
        RunFrames(3);
    }

    // Gathers the texts of all toasts under the node, including ones left from earlier steps.
    // Tests therefore look for a text with Contains rather than expect an exact list.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const Ref<Text>& label : NodeAt("Toasts")->GetAllInChildren<Text>()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }

    static std::string MainStat(int i) { return Details().MainCardDetails->items.at(i)->Value->GetText(); }

    std::shared_ptr<Card> card;
};

TEST_F(CarDetails, LevelsUpOnceAndThenAsFarAsTheMoneyGoesAndTheCarDrivesFaster) {
    // Levels 2, 3 and 4 cost 60, 90, and 120 coins with 2 materials; level 5 costs 160 coins.
    player->SoftCurrency = 60 + 90 + 120 + 100;
    player->ChangeCurrency(kStreetMaterial, 2);
    CarConfig& car = *CarConfig::GetCardSafe(card->type);
    // Reads the card at the time of the call, so the same lambda measures the car before and after
    // it levels up.
    const auto topSpeed = [&] {
        return car.GetSettings(card->rank, card->level, card->upgrade, {}, nullptr, nullptr).MaxSpeed;
    };
    const float slowest = topSpeed();
    const int64_t actions = player->ActionCounter;

    PopupCardDetails& details = Open(card);
    // The badge on the tab of the first page. It is lit while the next level can be paid for, here
    // 60 of 370 coins, and goes out once 100 coins are left against a price of 160.
    const auto levelBadge = [&] { return details.PageHelper->items.at(0)->GetNode().Find("Icon/Upgrade")->IsActive(); };
    EXPECT_TRUE(levelBadge());
    const std::string launch = MainStat(0);
    Tap(details.ButtonLevelUp);
    EXPECT_EQ(card->level, 2);
    EXPECT_EQ(player->SoftCurrency, 310);
    EXPECT_EQ(details.LevelText->GetText(), "Lv. 2/30");
    EXPECT_NE(MainStat(0), launch);

    // Starts from level 2 with 310 coins and 2 materials. Level 3 takes 90 coins, level 4 takes
    // 120 and both materials, and the 100 coins left do not reach the 160 of level 5, so the run
    // stops at level 4.
    Tap(details.ButtonLevelMax);
    EXPECT_EQ(card->level, 4);
    EXPECT_EQ(player->SoftCurrency, 100);
    EXPECT_EQ(player->GetCurrency(kStreetMaterial), 0);
    // The single level-up counts as one action and the whole run of two levels as one more, so the
    // counter rises by 2 and not by 3.
    EXPECT_EQ(player->ActionCounter, actions + 2);
    EXPECT_THAT(Toasts(), Contains("Level up!"));
    EXPECT_GT(topSpeed(), slowest);
    EXPECT_FALSE(levelBadge());

    // With nothing gained, a second run only says what is short.
    Tap(details.ButtonLevelMax);
    EXPECT_EQ(card->level, 4);
    EXPECT_EQ(player->ActionCounter, actions + 2);
}

TEST_F(CarDetails, TheLastLevelIsTheEndOfLevelling) {
    // One level below the limit, with enough coins and materials for the last step, so that the
    // first call succeeds and the later ones meet the limit itself.
    card->level = Card::GetMaxLevel() - 1;
    player->SoftCurrency = 4000;
    player->ChangeCurrency(kStreetMaterial, 58);

    PopupCardDetails& details = Open(card);
    details.OnLevelUp();
    EXPECT_EQ(card->level, Card::GetMaxLevel());
    EXPECT_FALSE(details.CostGroup->IsActive());

    // Both handlers are called directly, since they must hold the limit themselves whatever the
    // buttons show.
    details.OnLevelUp();
    details.OnLevelMax();
    EXPECT_EQ(card->level, Card::GetMaxLevel());
    EXPECT_THAT(Toasts(), Contains("This car has reached its level limit."));
}

TEST_F(CarDetails, AnUpgradeNeedsItsRankAndItsWholePrice) {
    // A Tier1 car's third upgrade costs 1,000 coins and 8 of its type's talents, and needs rank Tier3.
    struct Case {
        int32_t upgrade;
        MetaGame::Rank rank;
        int64_t coins;
        int32_t talents;
        int32_t expected;
        std::string toast;
    };
    // Each refusal has its own cause: all six upgrades fitted, a rank below Tier3 with plenty of
    // money, then the right rank but 7 talents where 8 are needed. The last case holds the exact
    // price, so it succeeds and leaves nothing.
    for (const Case& test : {Case{6, Tier6, 9000, 90, 6, "Every upgrade is already fitted."},
                             Case{2, Tier2, 9000, 90, 2, "Rank up the car to unlock this upgrade."},
                             Case{2, Tier3, 1000, 7, 2, "Not enough"}, Case{2, Tier3, 1000, 8, 3, "Upgrade fitted!"}}) {
        card->upgrade = test.upgrade;
        card->rank = test.rank;
        player->SoftCurrency = test.coins;
        // ChangeCurrency adds to the balance, so the step is the difference from what is held.
        // After the second case leaves 90 talents, the third passes 7 - 90 = -83 to arrive at 7.
        player->ChangeCurrency(kStreetTalent, test.talents - static_cast<int32_t>(player->GetCurrency(kStreetTalent)));

        Open(card).OnUpgrade();
        EXPECT_EQ(card->upgrade, test.expected) << test.toast;
        // A refused upgrade must leave both currencies untouched. That matters most in the third
        // case, where the coins suffice and the talents do not: taking the coins first would show
        // here.
        const bool paid = test.expected > test.upgrade;
        EXPECT_EQ(player->SoftCurrency, paid ? 0 : test.coins) << test.toast;
        EXPECT_EQ(player->GetCurrency(kStreetTalent), paid ? 0 : test.talents) << test.toast;
        EXPECT_THAT(Toasts(), Contains(testing::HasSubstr(test.toast)));
        // Closes the popup and lets it finish, so the next case opens it on the changed card.
        PopupSystem::HideAll();
        RunSeconds(1);
    }
}

TEST_F(CarDetails, RanksUpWithBlueprintsAndPreviewsTheCardAsItIsNow) {
    // One blueprint short of the 2 that the first rank-up takes, so the first attempt must change
    // neither the rank nor the blueprints. The 60 coins pay for level 2.
    BlueprintData::AddAmount(card->type, 1);
    player->SoftCurrency = 60;

    PopupCardDetails& details = Open(card);
    TurnTo(DetailPage::Rank);
    details.OnRankUp();
    EXPECT_EQ(card->rank, Tier1);
    EXPECT_EQ(BlueprintData::GetAmount(card->type), 1);

    // The preview is of the card one rank up, with the level that it has reached since.
    details.OnLevelUp();
    const std::shared_ptr<Card> preview = details.RankupAfterCard->AssignedTo();
    EXPECT_EQ(preview->rank, Tier2);
    EXPECT_EQ(preview->level, 2);

    // The second blueprint completes the price: the count goes from 2 to 0, and the preview moves
    // on to Tier3, one above the new rank.
    BlueprintData::AddAmount(card->type, 1);
    details.OnRankUp();
    EXPECT_EQ(card->rank, Tier2);
    EXPECT_EQ(BlueprintData::GetAmount(card->type), 0);
    EXPECT_EQ(details.RankupAfterCard->AssignedTo()->rank, Tier3);
    EXPECT_THAT(Toasts(), Contains("Rank up!"));

    card->rank = Tier6;
    BlueprintData::AddAmount(card->type, 100);
    // The rank and the blueprints were changed without the popup, so it has to read the card again
    // before its preview can disappear. With 100 blueprints held, only the top rank can be the
    // reason for the refusal.
    details.ReAssign();
    details.OnRankUp();
    EXPECT_EQ(card->rank, Tier6);
    EXPECT_FALSE(details.RankupAfter->GetNode().IsActive());
    EXPECT_THAT(Toasts(), Contains("This car has reached its top rank."));
}

TEST_F(CarDetails, UpgradeRowsJudgeTheirConditionsByTheCardsOwnRank) {
    // The third upgrade's condition on a stat fails at the card's rank, and holds one rank up, at some level.
    auto krystal = std::make_shared<Card>(MetaGame::ECard::KRYSTALSHIP);
    // With three upgrades fitted, the row at index 2 belongs to one that the car already has.
    krystal->rank = Tier4;
    krystal->upgrade = 3;
    player->AddCard(krystal);
    const Ref<MetaModifierConditioned> condition =
        CarConfig::GetCardSafe(krystal->type)->Upgrades.at(2)->GetMetaModifierConditioned();
    // Works out the stats at the given rank but at the card's current level, so its answer changes
    // as the loop below raises the level.
    const auto holdsAt = [&](MetaGame::Rank rank) {
        return condition->ConditionTriggered(PopupCardDetails::ComputeStats(*krystal, rank).MetaCache, nullptr);
    };
    // Looks for a level at which the two ranks give different answers; without one, the row's
    // colour could not tell which rank it was judged by. The loop also ends at the highest level,
    // so the assertion after it confirms that such a level was found.
    while (krystal->level < Card::GetMaxLevel() && (holdsAt(Tier4) || !holdsAt(Tier5))) {
        ++krystal->level;
    }
    ASSERT_TRUE(!holdsAt(Tier4) && holdsAt(Tier5));

    const CarUpgradeItem& row = *Open(krystal).UpgradeItems().at(2);
    EXPECT_EQ(row.StateDot->GetColor(), row.StateColors.at(2));
}

TEST_F(CarDetails, RowsOfLaterUpgradesAreMarkedOnlyWhenEveryUpgradeUpToThemIsAffordable) {
    // A Tier1 car's first two upgrades cost 200 and 500 coins, with 2 and 4 talents; the third 1,000 and 8.
    card->rank = Tier6;
    // Exactly the first two upgrades together: 200 + 500 coins and 2 + 4 talents. The third alone
    // would need 1,000 coins. Rank Tier6 keeps rank from being what holds a row back.
    player->SoftCurrency = 700;
    player->ChangeCurrency(kStreetTalent, 6);

    const PopupCardDetails& details = Open(card);
    std::vector<bool> marked;
    for (const Ref<CarUpgradeItem>& row : details.UpgradeItems()) {
        marked.push_back(row->Upgradable->IsActive());
    }
    EXPECT_THAT(marked, ElementsAre(true, true, false, false, false, false));
    // The mark can stand on several rows, but the frame is only on the next upgrade to fit.
    EXPECT_TRUE(details.UpgradeItems().at(0)->SelectionFrame->IsActive());
    EXPECT_FALSE(details.UpgradeItems().at(1)->SelectionFrame->IsActive());
}

TEST_F(CarDetails, ShowingAgainAfterAPurchaseKeepsThePageWhereAShowStartsOver) {
    PopupCardDetails& details = Open(card);
    TurnTo(DetailPage::Rank);
    // Both ways of showing start from the Rank page without hiding the popup in between, so where
    // it ends up depends on the call alone.
    details.ShowAndBuySC();
    RunFrames(3);
    EXPECT_EQ(details.GetCurrentType(), DetailPage::Rank);

    details.popup.Show();
    RunFrames(3);
    EXPECT_EQ(details.GetCurrentType(), DetailPage::Stats);
}

TEST_F(CarDetails, ShortcutsTurnAFreshlyShownPopupToTheirPages) {
    // Pointers to member functions, so one loop can call each shortcut by turns and compare the
    // page it lands on.
    for (const auto& [shortcut, page] : {std::pair{&PopupCardDetails::DetailParts, DetailPage::Parts},
                                         {&PopupCardDetails::DetailSkin, DetailPage::Skin},
                                         {&PopupCardDetails::DetailStyle, DetailPage::Style}}) {
        PopupCardDetails& details = Open(card);
        (details.*shortcut)();
        RunSeconds(1);
        EXPECT_EQ(details.GetCurrentType(), page);
        // Hidden and given time to close, so each shortcut meets a newly shown popup and not the
        // page that the previous one left.
        PopupSystem::HideAll();
        RunSeconds(1);
    }
}

TEST_F(CarDetails, ARedrawDrawsThePageThatIsShown) {
    PopupCardDetails& details = Open(card);
    for (const DetailPage page : {DetailPage::Parts, DetailPage::Style, DetailPage::Upgrade}) {
        TurnTo(page);
        // Called on pages other than Parts too: neither choosing the section of part sets nor the
        // redraw may turn the pager.
        details.OnPartSetsSection();
        details.ReAssign();
        EXPECT_EQ(details.GetCurrentType(), page);
    }
    // Upgrade was the last page in the loop, so the bar must now carry its button.
    EXPECT_TRUE(details.ButtonUpgrade->IsActive());
}

TEST_F(CarDetails, APartThatWaitsForItsEnhancementStaysOnTheCarAndInItsSets) {
    // The part being enhanced has left the inventory; its id is held by the results that wait for the choice.
    auto pending = std::make_shared<PartInstance>(PartInstance{.ID = 7, .DefID = "Turbo_T1_0A"});
    // Id 7 is found only among the enhanced parts, and id 8 belongs to no part that this test
    // creates. Opening the details cleans the car and the sets: 8 is dropped from both, while 7
    // must stay, or the part would come off the car during its enhancement.
    player->EnhancedParts = {pending};
    card->parts = {7, 8};
    player->PartSets = {std::make_shared<PartSet>(PartSet{"Race", {8, 7}})};

    Open(card).OnPartSetsSection();
    EXPECT_THAT(card->parts, ElementsAre(7));
    EXPECT_THAT(player->PartSets.front()->PartIDs, ElementsAre(7));
}

TEST_F(CarDetails, ACarNotOwnedIsShownButNotDeveloped) {
    const std::shared_ptr<Card> other = player->GetOwnedOrNewCard(MetaGame::ECard::TAXI);
    player->SoftCurrency = 1000;

    PopupCardDetails& details = Open(other);
    EXPECT_TRUE(details.ButtonGoToShop->IsActive());
    EXPECT_FALSE(details.ButtonLevelUp->IsActive());
    // The level-up button is hidden, so the handler is called directly to show that it refuses
    // too. The level and the coins must both stay as they were.
    details.OnLevelUp();
    details.OnFavorite();
    EXPECT_EQ(other->level, 1);
    EXPECT_EQ(player->SoftCurrency, 1000);
    EXPECT_THAT(Toasts(), Contains("You don't own this car yet."));

    TurnTo(DetailPage::Rank);
    EXPECT_TRUE(details.ButtonGoToShop->IsActive());
    EXPECT_FALSE(details.ButtonRankUp->IsActive());

    // Going to the shop has to close the popup as well as turn the lobby, or the shop would open
    // beneath it.
    Tap(details.ButtonGoToShop);
    RunSeconds(1);
    EXPECT_FALSE(PopupSystem::ShowingPopup());
    EXPECT_EQ(swiper->SnappedPageName(), "ShopPage");
}

TEST_F(CarDetails, TheActionBarFadesBetweenPagesAndCannotBeTappedThere) {
    PopupCardDetails& details = Open(card);
    // The position is counted in pages: 0.5 is midway between the first two and 3 rests on the
    // fourth. A quarter of a page away the bar is at 0.25, fainter than the 0.5 of a straight-line
    // fade, and it takes no taps until it is back on a page.
    for (const auto [position, alpha, tappable] :
         {std::tuple{0.5f, 0.0f, false}, {1.25f, 0.25f, false}, {3.0f, 1.0f, true}}) {
        details.Scrolling(position);
        EXPECT_FLOAT_EQ(details.ActionGroup->alpha, alpha) << position;
        EXPECT_EQ(details.ActionGroup->interactable, tappable) << position;
    }
    // An index beyond the last page gives the same answer as page 5, the last one.
    EXPECT_EQ(details.GetPageUnlock(7), details.GetPageUnlock(5));
}

TEST_F(CarDetails, TheOpenerComesBackOnlyOnceEveryPopupHasClosed) {
    int comebacks = 0;
    Open(card).ComeBackAction = [&] { ++comebacks; };

    // A popup that opens as the details close, as their own messages do, holds the return back.
    PopupSystem::HideAll();
    // Shown before any time runs, so the message is already open when the details finish closing.
    ShowMessage({.title = "Parts"});
    RunSeconds(1);
    EXPECT_EQ(comebacks, 0);

    PopupSystem::HideAll();
    RunSeconds(1);
    // Hides once more after everything has had time to close: the return must have happened once
    // and not again.
    PopupSystem::HideAll();
    RunSeconds(1);
    EXPECT_EQ(comebacks, 1);
}

TEST_F(CarDetails, TheTutorialHandPointsAtTheLevelUpOfTheCarToImprove) {
    // The price of level 2, so the car can be improved and the hand has something to point at.
    player->SoftCurrency = 60;
    const PopupCardDetails& details = Open(card);
    RunSeconds(1);

    // The hand is looked up as the button's last child, so anything added to the button after it
    // would break this check.
    const Node& hand = *details.ButtonLevelUp->Children().back();
    EXPECT_TRUE(hand.IsActive());
    EXPECT_EQ(hand.Name(), "Hand");
}

TEST_F(CarDetails, DebugControlsActOnlyInDebugBuilds) {
    PopupCardDetails& details = Open(card);
    details.DEBUG_AddBlueprint();
    EXPECT_FALSE(details.DbgObject->IsActive());
    EXPECT_EQ(BlueprintData::GetAmount(card->type), 0);

    // Has to be set before ReAssign, which is what brings the debug controls into view.
    Device::Current().isDebugBuild = true;
    card->level = 5;
    details.ReAssign();
    EXPECT_TRUE(details.DbgObject->IsActive());
    details.DEBUG_AddBlueprint();
    details.DEBUG_Reset();
    EXPECT_EQ(BlueprintData::GetAmount(card->type), 1);
    EXPECT_EQ(card->level, 1);

    // The same call switches ownership back and forth: it takes an owned car away and gives back
    // one that is not owned.
    details.BuilDEBUG();
    EXPECT_FALSE(player->HasCard(card->type));
    details.BuilDEBUG();
    EXPECT_TRUE(player->HasCard(card->type));
}

TEST_F(CarDetails, DiscountsRoundHalvesToEvenAndAreWrittenAsTheEditionWrites) {
    // 12.5 and 37.5 percent are exact in binary, so both are true halves. They go to the even
    // neighbour, 12 and 38, where rounding halves up would give 13 and cutting off would give 37.
    for (const auto& [china, discount, text] :
         {std::tuple{false, 0.125f, "12% Off"}, {false, 0.375f, "38% Off"}, {true, 0.25f, "-25%"}}) {
        Game::settings().CNVersion = china;
        EXPECT_EQ(PopupCardDetails::GetDiscountDesc(discount), text);
    }
}

}  // namespace
}  // namespace vt
