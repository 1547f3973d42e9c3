/*
 * Plays the reveal of cars and parts in a running lobby: one popup shows the items one at a time
 * and then hands them to the summary. Assignment1 carries the cars, Assignment2 the parts and
 * Assignment3 the starter deal's remaining rewards. Popups change over frames, so the tests let
 * time pass between a step and its expectations.
 */
#include <gmock/gmock.h>

#include "framework/component/Singleton.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "game/profile/Card.h"
#include "garage/packs/GachaConfig.h"
#include "garage/packs/PackGiveout.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/reveal/PopupRevealCard.h"
#include "garage/reveal/PopupRevealSummary.h"
#include "lobby/ChestViewItem.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Node.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "shop/StarterDealConfig.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using Rank = MetaGame::Rank;

class Reveal : public LobbyTest {
protected:
    Reveal() { EnterLobby(); }

    // Both accessors dereference the singleton, so the lobby has to be entered before they are
    // called; the constructor sees to that.
    static PopupRevealCard& Popup() { return *Singleton<PopupRevealCard>::Instance(); }
    static PopupRevealSummary& Summary() { return *Singleton<PopupRevealSummary>::Instance(); }

    // The card is not added to the player, so a test can show a car without the player getting it.
    static std::shared_ptr<Card> CarOfRank(int car, Rank rank) {
        auto card = std::make_shared<Card>(static_cast<MetaGame::ECard>(car));
        card->rank = rank;
        return card;
    }
};

}  // namespace

TEST_F(Reveal, ShowsOneCarATapCountsDownAndHoldsRareOnesBeforeTheSummary) {
    const std::vector cards{CarOfRank(10, Rank::Tier1), CarOfRank(11, Rank::Tier4), CarOfRank(12, Rank::Tier2)};
    PopupRevealCard::Open("Gift", cards, {});
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupRevealCard/Stage/Card"));
    EXPECT_TRUE(IsShown("PopupRevealCard/Stage/CardGlow"));
    // The car on screen is not counted: three cars less the current one.
    EXPECT_EQ(Popup().RemainingCount(), 2);
    EXPECT_TRUE(Popup().ShouldHaveRemaining());

    Popup().OnNext();
    EXPECT_EQ(Popup().Current(), 1);
    // An S car cannot be skipped by the next tap, nor pressed into its chest.
    RunSeconds(1);
    Popup().OnNext();
    EXPECT_EQ(Popup().Current(), 1);
    // 1.6 seconds have now passed since the Tier4 car came up, and the hold is over; after 1
    // second it still refused the tap.
    RunSeconds(0.6f);
    Popup().OnNext();
    EXPECT_EQ(Popup().Current(), 2);
    EXPECT_EQ(Popup().RemainingCount(), 0);

    Popup().OnNext();
    RunFrames(2);
    EXPECT_FALSE(Popup().IsAssigned());
    EXPECT_TRUE(Summary().popup.canvas->IsEnabled());
    EXPECT_EQ(Summary().AssignedTo().Assignment1, cards);
    // A scroll area is active if its kind of reward was given, and here that is cars alone.
    EXPECT_TRUE(Summary().ScrollCards->GetNode().IsActive());
    EXPECT_FALSE(Summary().ScrollParts->GetNode().IsActive());
    EXPECT_FALSE(Summary().ScrollUni->GetNode().IsActive());
}

TEST_F(Reveal, ACarPackConvertsADuplicateAtOnceAndShowsWhatItBecame) {
    const auto& pack = *Assets::Load<GachaConfig>("garage/CarPack");
    const size_t carsBefore = player->Cards.size();
    PackGiveout::Giveout(pack, 10);
    RunSeconds(0.5f);

    const auto& drawn = Popup().AssignedTo().Assignment1;
    ASSERT_EQ(drawn.size(), 10u);
    size_t newCars = 0;
    for (const auto& card : drawn) {
        // Compares the object, not the type: a new car's card is the very one the player now owns.
        // A car drawn twice in one pack is thus new at most once, and the other draw is converted.
        const bool isNew = card == player->GetOwnedCard(card->type);
        newCars += isNew ? 1 : 0;
        EXPECT_EQ(card->ConvertedItems.empty(), isNew) << EnumName(card->type);
    }
    EXPECT_EQ(player->Cards.size(), carsBefore + newCars);
    // The popup still stands at the first card drawn, so that card decides whether the converted
    // items show.
    EXPECT_EQ(IsShown("PopupRevealCard/Stage/Card/Converted"), !drawn.front()->ConvertedItems.empty());
}

TEST_F(Reveal, ASinglePartShowsNoCountAndItsSummaryOnlyParts) {
    const auto part = PartDefinition::Get("Tire_T4_0A")->CreateInstance();
    player->AddPart(part);
    PopupRevealCard::Open("Gift", {}, {part});
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupRevealCard/Stage/Part"));
    EXPECT_FALSE(IsShown("PopupRevealCard/Stage/Card"));
    EXPECT_FALSE(IsShown("PopupRevealCard/Stage/CardGlow")) << "no car has given it a glow to show";
    EXPECT_FALSE(Popup().ShouldHaveRemaining());

    Popup().OnNext();
    EXPECT_EQ(Popup().Current(), 0) << "an S part holds the tap";
    RunSeconds(1.6f);
    Popup().OnNext();
    RunFrames(2);
    EXPECT_TRUE(Summary().ScrollParts->GetNode().IsActive());
    EXPECT_FALSE(Summary().ScrollCards->GetNode().IsActive());
}

TEST_F(Reveal, TheStarterDealsCarComesOutOfTheGiftBeforeItsOtherRewards) {
    const StarterDealConfig& deal = *Game::settings().StarterDealConfig;
    deal.Reward();
    RunSeconds(0.5f);
    ASSERT_TRUE(Popup().IsAssigned());
    EXPECT_EQ(Popup().AssignedTo().Assignment1.front()->type, deal.Car);
    EXPECT_TRUE(player->HasCard(deal.Car));
    // The car is already owned, but the deal counts as bought only after the summary is continued,
    // which also brings the remaining rewards.
    EXPECT_FALSE(player->StartDealBought);

    Popup().OnNext();
    RunSeconds(1);
    EXPECT_FALSE(Summary().AssignedTo().Assignment1.empty());
    Summary().Continue();
    RunSeconds(1);
    EXPECT_TRUE(player->StartDealBought);
    EXPECT_FALSE(Summary().AssignedTo().Assignment3.empty()) << "the skin and the currencies follow";
}

TEST_F(Reveal, ADragSpinsTheChestWhichCoastsToRestAndATapOnItStillGoesOn) {
    PopupRevealCard::Open("Gift", {CarOfRank(10, Rank::Tier1), CarOfRank(11, Rank::Tier1)}, {});
    RunSeconds(2);
    ASSERT_TRUE(ChestViewItem::CurrentlyLoadedItem);
    const Node& spin = *ChestViewItem::CurrentlyLoadedItem->rotation;
    const auto yaw = [&] { return spin.LocalEuler().y; };
    const Vec2 chest = Popup().ChestViewTarget->ScreenBox().Center();

    // A flick to the right takes the near side along with the finger, which is a turn to the left seen from above.
    const float before = yaw();
    // The finger lets go while still moving, which leaves the chest with speed to coast on.
    // AngleDelta keeps the sign of the turn right where the yaw wraps round.
    hand.Drag(chest, {300, 0}, Hand::Release::Moving);
    const float released = yaw();
    EXPECT_LT(AngleDelta(before, released), -1);
    EXPECT_EQ(Popup().Current(), 0) << "a drag is no tap";

    RunSeconds(0.5f);
    EXPECT_LT(AngleDelta(released, yaw()), -0.5f) << "it coasts";
    RunSeconds(10);
    const float rest = yaw();
    RunSeconds(1);
    // An exact match is meant: the chest must have stopped, not merely slowed down.
    EXPECT_EQ(yaw(), rest);

    hand.Tap(chest);
    EXPECT_EQ(Popup().Current(), 1);
}

TEST_F(Reveal, NothingToRevealClosesEveryPopup) {
    PopupRevealCard::Open("Gift", {}, {});
    // With neither a car nor a part to show, the popup goes away within these frames and does not
    // wait for a tap.
    RunFrames(2);
    EXPECT_FALSE(PopupSystem::ShowingPopup());
}

}  // namespace vt
