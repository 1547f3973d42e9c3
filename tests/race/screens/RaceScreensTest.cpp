/*
 * Plays races through their screens, from the choice of car over the versus screen and the drive
 * to the results, and checks both what is shown and what the player's profile keeps. The fixture
 * supplies the steps: load a race, tap a node by its path, let game time pass, send a car over the
 * line. Tests that need a certain profile or screen size mostly set it up before loading, and
 * change settings later only where a screen is then bound again. Waiting matters throughout,
 * because screens and animations move on only while frames run.
 */
#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/Card.h"
#include "game/profile/FavoriteCars.h"
#include "game/profile/RaceCollection.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSetGroup.h"
#include "garage/parts/views/PartSlotsGroup.h"
#include "lobby/NamePlate.h"
#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/pointer/Handlers.h"
#include "race/RaceEndTrigger.h"
#include "race/record/RecentResultData.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/CoreResultUI.h"
#include "race/screens/CoreVSUI.h"
#include "race/screens/EmotionMarker.h"
#include "race/screens/RecentResultItem.h"
#include "race/track/ZoneTrackProps.h"
#include "shop/PiggyBankData.h"
#include "shop/PiggyBankSettings.h"
#include "tests/support/RaceTest.h"
#include "tools/playtest/Hand.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

using ::testing::ElementsAre;

class RaceScreens : public RaceTest {
protected:
    // Dereferences the singleton without a check, so a race must be loaded before a test asks for
    // one of its screens.
    template <class Screen>
    static Screen& The() {
        return *Singleton<Screen>::Instance();
    }

    // The path is looked up from the parent of the versus screen, so it starts with the name of a
    // screen beside it, such as "CarSelection" or "Result". A failed assertion leaves only this
    // method; the test itself goes on.
    void Tap(std::string_view path) {
        const Ref<Node> node = The<CoreVSUI>().GetNode().Parent()->Find(path);
        ASSERT_TRUE(node) << path;
        // Frames run before the aim is taken, so the point comes from the screen as it stands
        // after the test's latest changes.
        RunFrames();
        const Aim aim = Aim::ToTap(*node);
        // An aim that finds no way to the node converts to false, and the message then names what
        // is in the way.
        ASSERT_TRUE(aim) << path << " " << aim.obstacle;
        hand.Tap(aim.point);
    }

    // The mode goes into the load itself, and three seconds of game time pass before the test
    // touches the car choice.
    void AwaitCarChoice(GameMode mode = GameMode::NORMAL) {
        Load({.mode = mode});
        Wait(3);
    }

    // The end is worked out once, when the lambda is made. The wait stops at the first check at or
    // past it, so it may run over by part of a frame.
    void Wait(float seconds) {
        RunUntil("the time", [end = Time::Now() + seconds] { return Time::Now() >= end; });
    }

    /// Sends a car over the line, and waits for the result screen to hear of it.
    void Finish(Car& car) {
        Race().Props->TrackEndTrigger->Finished(car);
        Wait(2);
    }

    // Appends to the cards the profile already holds, so a test that needs an exact list clears
    // them first. Without minutesSinceRace the card keeps the lastUse it was made with.
    std::shared_ptr<Card> AddCar(int car, int32_t level, std::optional<int> minutesSinceRace = {}) {
        const auto card = std::make_shared<Card>(static_cast<MetaGame::ECard>(car));
        card->rank = MetaGame::Rank::Tier4;
        card->level = level;
        if (minutesSinceRace) {
            // The minutes are negated to reach into the past: 60 gives a last use one hour before
            // the player's present time.
            card->lastUse = GamePlayer::Now().AddMinutes(-*minutesSinceRace).ToBinary();
        }
        player->Cards.push_back(card);
        return card;
    }

    // The hand is given the fixture's frame step as a callback, so it can let the game run on
    // while it taps.
    Hand hand{[this] { RunFrames(); }};
};

// The cards are added in another order than the expected one. The car raced 5 minutes ago leads in
// spite of level 2, the favourite follows at level 1, and then level 10 comes before the two of
// level 9. The race of an hour ago does not lift its car above the strongest.
TEST_F(RaceScreens, OffersTheLastRacedCarThenFavouritesThenByPower) {
    player->Cards.clear();
    const auto neverRaced = AddCar(1, 9);
    const auto favourite = AddCar(2, 1);
    const auto racedEarlier = AddCar(3, 9, 60);
    const auto lastRaced = AddCar(4, 2, 5);
    const auto strongest = AddCar(5, 10);
    player->Favorites = std::make_shared<FavoriteCars>();
    player->Favorites->Set(favourite->type);

    EXPECT_THAT(CoreCarSelectionUI::OfferedCars(*player),
                ElementsAre(lastRaced, favourite, strongest, racedEarlier, neverRaced));

    // The only card gets a prescribed type it does not have: one is added and the remainder by 4
    // taken, so type 3 asks for 0. The card must still be offered, or the player would have
    // nothing to choose.
    player->Cards = {neverRaced};
    LoadingUI::Mode = GameMode::VELORANK;
    LoadingUI::PrescibedType = static_cast<MetaGame::Type>((static_cast<int>(neverRaced->GetCardType()) + 1) % 4);
    EXPECT_THAT(CoreCarSelectionUI::OfferedCars(*player), ElementsAre(neverRaced));
}

TEST_F(RaceScreens, ConfirmingTheCarCostsOneEnergyAndCountsAsLost) {
    const auto card = player->Cards.front();
    const auto part = PartDefinition::Get("Turbo_T1_0A")->CreateInstance();
    player->AddPart(part);
    // Beside the turbo the set names ID 999. After the set is chosen, the car must carry the turbo
    // alone.
    player->PartSets = {std::make_shared<PartSet>(PartSet{"Fast", {part->ID, 999}})};
    Game::lowImportantData->RecentlyUpgraded = {card->type};
    // The results start as wins throughout, so whatever counts as false at the end was put there
    // after this line.
    player->LastResults.assign(GamePlayer::LastResultCount, true);
    AwaitCarChoice();

    Tap("CarSelection/Page/Tabs/Sets");
    // The profile holds one set, yet its row is the second in the list, hence index 1.
    The<CoreCarSelectionUI>().PartSetList->GetAllInChildren<PartSetGroup>().at(1)->OnSelectInCarSelection();
    EXPECT_THAT(card->GetCurrentParts(), ElementsAre(part->ID));

    const int64_t energy = player->Energy;
    Tap("CarSelection/Page/Bottom/Go");
    // The tap on Go and this call together may take one energy, not two.
    The<CoreCarSelectionUI>().OnReady();

    EXPECT_EQ(player->Energy, energy - 1);
    // The loss is booked before the race is driven. Only a finish ahead of the opponent turns it
    // into Won, so a race that is abandoned stays lost.
    EXPECT_EQ(player->RaceCollection->state, RaceCollectionState::Lost);
    EXPECT_EQ(std::ranges::count(player->LastResults, false), 5) << "an upgrade earns easier opponents";
    EXPECT_NE(card->lastUse, Card::kNeverUsed);
}

TEST_F(RaceScreens, AChosenPartSetRacesWithWhatTheSetStillHolds) {
    const auto card = player->Cards.front();
    const auto turbo = PartDefinition::Get("Turbo_T1_0A")->CreateInstance();
    const auto tire = PartDefinition::Get("Tire_T1_0A")->CreateInstance();
    player->AddPart(turbo);
    player->AddPart(tire);
    const auto set = std::make_shared<PartSet>(PartSet{"Fast", {turbo->ID, tire->ID}});
    player->PartSets = {set};
    AwaitCarChoice();
    Tap("CarSelection/Page/Tabs/Sets");
    The<CoreCarSelectionUI>().PartSetList->GetAllInChildren<PartSetGroup>().at(1)->OnSelectInCarSelection();
    // Asserted rather than expected, since the later checks prove something only if both parts
    // were on the car first.
    ASSERT_THAT(card->GetCurrentParts(), ElementsAre(turbo->ID, tire->ID));

    // The tyres are gone by the time the rows are drawn again; the set lets go of them, and so does the race.
    std::erase(player->NParts, tire);
    // Binding the sets again is what drops the lost part, from the set's own list as well as from
    // the car.
    The<CoreCarSelectionUI>().BindPartSets(player);
    EXPECT_THAT(set->PartIDs, ElementsAre(turbo->ID));
    EXPECT_THAT(card->GetCurrentParts(), ElementsAre(turbo->ID));
    // The local pointer keeps the tyres alive after the profile has let go of them, so they can
    // still be asked for their car. COMINGSOON is the answer of a part that is on none.
    EXPECT_EQ(tire->GetInstalledCard(), MetaGame::ECard::COMINGSOON);
}

TEST_F(RaceScreens, WarnsOfACarBelowTheLeaguesLeastScore) {
    AwaitCarChoice();
    const auto card = player->Cards.front();

    for (const int shortfall : {0, 1}) {
        // A score equal to MinScore is enough, and one point short is not. The cap changes after
        // the screen has loaded, so the car is bound again to have it compared with the new value.
        Game::settings().CarCaps = {{.League = player->League(), .MinScore = card->GetScore() + shortfall}};
        The<CoreCarSelectionUI>().BindCar(card);
        EXPECT_EQ(CoreCarSelectionUI::Underpowered, shortfall > 0);
        EXPECT_EQ(The<CoreCarSelectionUI>().TipGroup->IsActive(), shortfall == 0);
    }
}

TEST_F(RaceScreens, ALeagueRaceThatNeedsRunsDoesNotStartWithoutThem) {
    AwaitCarChoice();
    Game::MustHaveReplaysCheckLeague = 0;
    const int64_t energy = player->Energy;

    // The error has to be announced before the call that raises it. The refusal must also come
    // before the energy is taken, which the last check confirms.
    ExpectError("MustBeOnlineToRace Reason 2");
    The<CoreCarSelectionUI>().OnReady();

    EXPECT_FALSE(The<CoreCarSelectionUI>().Ready);
    EXPECT_EQ(player->Energy, energy);
}

TEST_F(RaceScreens, TheFixedWheelRestsWhereItWasPlacedButNeverAtTheEdge) {
    player->ControlMode = 1;
    AwaitCarChoice();

    Tap("CarSelection/Page/Top/Steering");
    // The wheel is dropped at the origin of the screen. Its x is then held at exactly -175, while
    // y only has to stay below -300.
    The<CoreCarSelectionUI>().OnStaticControlsPlace({.position = {0, 0}});
    Tap("CarSelection/WheelSetup/Bar/Done");

    EXPECT_FLOAT_EQ(player->SCX, -175);
    EXPECT_LT(player->SCY, -300);
}

// Runs the same test once for each screen size, given in pixels as width and height.
class DialRest : public RaceScreens, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(DialRest, TheSteeringDialRestsWhollyOnTheScreenBelowBothCars) {
    // The size is set before the race loads, so the screens are laid out for it from the start.
    Screen::SetSize(GetParam().x, GetParam().y);
    AwaitCarChoice();
    The<CoreCarSelectionUI>().OnReady();
    // The car is tested for null first, because this wait begins before it is certain that there
    // is a player's car to ask.
    RunUntil("the start", [] { return ZoneRace::CurrentPlayerCar() && Player().started; });

    const Box2 dial = The<CoreDrivingUI>().Wheel->GetNode().Find("Picture")->Get<Rect>()->ScreenBox();
    // Screen y grows upwards: a lower edge above 0 keeps the dial on the screen, and a car is
    // clear of it when its y is greater than the dial's upper edge.
    EXPECT_GT(dial.min.y, 0);
    for (const Car* car : {&Player(), &Opponent()}) {
        EXPECT_GT(Game::MainCamera()->WorldToScreen(car->GetNode().Position()).y, dial.max.y) << car->idx;
    }
}

// With a width of 720, a height of 1280 is 16 to 9, and 1560 is 19.5 to 9.
INSTANTIATE_TEST_SUITE_P(From16To19point5By9, DialRest, testing::Values(glm::ivec2(720, 1280), glm::ivec2(720, 1560)));

TEST_F(RaceScreens, TheVersusScreenShowsBothDriversBeforeTheCountdown) {
    AwaitCarChoice();
    The<CoreCarSelectionUI>().OnReady();
    const CoreVSUI& versus = The<CoreVSUI>();
    const CoreDrivingUI& display = The<CoreDrivingUI>();

    RunUntil("the opponent", [&] { return versus.animator->IsIn("Found"); });
    Wait(0.5f);
    EXPECT_FALSE(display.IsReadyToCountDown());
    EXPECT_EQ(display.MyNamePlate->AssignedTo(), player->Name);
    // While the versus screen is up, the opponent's name plate of the driving display hangs under
    // a node of the versus screen.
    EXPECT_EQ(display.OpponentNamePlate->GetNode().Parent(), versus.Car2PlateParent);

    RunUntil("the versus screen's end", [&] { return versus.animator->IsIn("Finished"); });
    // The end of the versus animation does not start the race by itself; the display holds it back
    // until the countdown is through.
    EXPECT_FALSE(display.IsReadyToStartRace());
    RunUntil("the start", [] { return Player().started; });
    EXPECT_FALSE(versus.GetNode().IsActive());
}

TEST_F(RaceScreens, TheOpponentsPartsAndPipsComeFromItsRun) {
    AwaitCarChoice();
    // The groups of partEMs, split by dashes, match the parts in number, so the unknown part has a
    // group of its own that must not slip over to a neighbour.
    const auto uad = std::make_shared<UserAdditionalData>(
        UserAdditionalData{.parts = {"Tire_T4_0A", "Unknown", "Turbo_T4_0A"}, .partEMs = "11-44-20"});

    // The card is one of the player's own; the parts in the slots must still be those named in the
    // run's data.
    The<CoreVSUI>().Bind2Car(player->Cards.front(), uad, "");

    std::vector<int> pipsBySlot;
    for (const Ref<PartSlotItem>& slot : The<CoreVSUI>().Car2PartSlots.front()->PartSlots) {
        const auto isShown = [](const Ref<Image>& pip) { return pip->GetNode().IsActive(); };
        // An empty slot is noted as -1, which keeps it apart from a part with no pips. Two slots
        // are filled, with 1 and 2 pips, and the unknown part with its 44 shows up nowhere.
        pipsBySlot.push_back(
            slot->Item->IsAssigned() ? static_cast<int>(std::ranges::count_if(slot->Item->Enhances, isShown)) : -1);
    }
    EXPECT_THAT(pipsBySlot, ElementsAre(1, -1, -1, 2));
}

TEST_F(RaceScreens, PickupsAreCountedByCurrencyAndOnlyRingsReachTheProfile) {
    Start();
    CoreDrivingUI& display = The<CoreDrivingUI>();

    // The two kinds are added in turn, so adding up must work by currency and not by neighbouring
    // pickups: two gems become one amount of 2, three event tokens one amount of 3.
    display.AddCollectible(CoreRing::Type::GEM);
    display.AddCollectible(UniIDs::Event3);
    display.AddCollectible(CoreRing::Type::GEM);
    display.AddCollectible(UniIDs::Event3);
    display.AddCollectible(UniIDs::Event3);

    EXPECT_THAT(player->RaceCollection->pickups, ElementsAre(UniAmount::Currency(UniIDs::HardCurrency, 2)));
    EXPECT_THAT(display.otherCollectibles, ElementsAre(UniAmount::Currency(UniIDs::Event3, 3)));
    EXPECT_EQ(display.Collectibles[0]->PriceText->GetText(), "2");
    EXPECT_EQ(display.Collectibles[1]->PriceText->GetText(), "3");
}

TEST_F(RaceScreens, AMarkerReactsOnceItsQuietSecondIsOver) {
    Start();
    EmotionMarker& marker = *The<CoreDrivingUI>().emotionMarkers[0];
    const auto stayRammedFor = [&](float seconds) {
        // The condition also writes the hit time at every check, so the player's car counts as
        // just rammed for the whole wait.
        RunUntil("the time",
                 [end = Time::Now() + seconds] { return (Player().LastHitToBackTime = Time::Now()) >= end; });
    };

    marker.SetEmotion(Emotion::KISS, "", 0.5f);
    // The kiss is set for 0.5 seconds and a quiet second follows, so a new reaction is possible
    // from about 1.5. At 1.2 the marker is hidden and keeps its old icon; after 0.5 more, at 1.7,
    // the anger shows.
    stayRammedFor(1.2f);
    EXPECT_EQ(marker.Icon->GetSprite()->Name(), "KISS");
    EXPECT_FALSE(marker.animator->GetBool("Show"));

    stayRammedFor(0.5f);
    EXPECT_EQ(marker.Icon->GetSprite()->Name(), "ANGRY");
    EXPECT_TRUE(marker.animator->GetBool("Show"));
}

TEST_F(RaceScreens, AWinIsBookedOnceAndTapsLeadThroughRewardsAndPiggyBankToTheLobby) {
    Start();
    Game::settings().CarCaps = {{.League = player->League(), .MinScore = 100000}};
    Finish(Player());
    CoreResultUI& result = The<CoreResultUI>();
    // Shows the result by hand on top of the finish; the win must still be counted once.
    result.Show(Player());
    EXPECT_FALSE(result.BackObject->IsActive()) << "a league race is left through its taps, which pay";

    EXPECT_EQ(player->RaceCollection->state, RaceCollectionState::Won);
    EXPECT_EQ(Game::lowImportantData->TotalRaceWins, 1);
    EXPECT_EQ(std::ranges::count(player->LastResults, true), 5) << "four more for so weak a car";

    const auto bank = std::make_shared<PiggyBankData>();
    // The bank and the league that unlocks it are in place before the first tap, since the piggy
    // bank's page comes up on the way to the lobby.
    player->PiggyBanks = {bank};
    player->_HighestLeague = Game::settings().PiggyBankSettings->UnlockLeague;

    Tap("Result/Continue");
    EXPECT_TRUE(result.WinnerBonusGroup->GetNode().IsActiveInTree());

    Tap("Result/Continue");
    // Four seconds pass before the text is compared with the bank's final sum.
    Wait(4);
    EXPECT_EQ(bank->GemsCollected, bank->GetTierData()->GemsPerRace);
    EXPECT_EQ(result.PBGemsCurrentText->GetText(), std::to_string(bank->GemsCurrent()));

    Tap("Result/Continue");
    RunUntil("the lobby", [] { return Scene::Name() == LoadingUI::kLobbyScene; });
}

TEST_F(RaceScreens, TheSecondCarOverTheLineHasLost) {
    player->RaceCollection->Reset();
    Start();
    Finish(Opponent());
    // The opponent's finish alone must not bring up the results; they wait for the player.
    EXPECT_FALSE(The<CoreResultUI>().GetNode().IsActive());
    Finish(Player());

    EXPECT_EQ(player->RaceCollection->state, RaceCollectionState::Lost);
    EXPECT_EQ(Game::lowImportantData->TotalRaceLosses, 1);
    EXPECT_TRUE(player->RaceCollection->win.empty());
}

TEST_F(RaceScreens, RecentResultsPutThePlayerAmongTheNineFastestOthers) {
    Start();
    Wait(1);
    // The line is crossed directly, without Finish, because the rivals' runs have to be saved
    // before the two seconds in which the result screen appears.
    Race().Props->TrackEndTrigger->Finished(Player());
    RunFrames();
    for (int slot = 0; slot < 12; ++slot) {
        CarRecordSave run = RecordedRun();
        run.slot = slot;
        run.userID = fmt::format("rival{}", slot);
        run.playerName = run.userID;
        // The times step by a tenth around the player's own: slot 0 is 0.2 faster, slot 2 equal,
        // and slot 11 is 0.9 slower.
        run.time += static_cast<float>(slot - 2) / 10;
        run.Save();
    }
    Wait(2);

    Tap("Result/Continue");
    Tap("Result/Continue");

    const auto rows = The<CoreResultUI>().RecentResultGroup->GetAllInChildren<RecentResultItem>();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_TRUE(rows[2]->AssignedTo()->isMe) << "before the run of the same time";
    // Slots 0 and 1, the player, then slots 2 to 8 make ten rows. The last has place 10, counted
    // from one, and slots 9 to 11 are left out.
    EXPECT_EQ(rows[9]->AssignedTo()->Id, 10);
    // The player's own row stands out by its background and its colour.
    for (size_t row = 0; row < rows.size(); ++row) {
        const Image& background = *rows[row]->BG;
        const bool mine = row == 2;
        EXPECT_EQ(background.GetSprite(), Assets::Load<Sprite>(mine ? "race/result_me" : "race/result_others")) << row;
        // The colour is compared with that of the player's row, so equality must hold for row 2
        // and fail for the others.
        EXPECT_EQ(background.GetColor() == rows[2]->BG->GetColor(), mine) << row;
    }
}

TEST_F(RaceScreens, TheTutorialWaitsForATapAndIsDrivenAgainAfterALoss) {
    Load({.mode = GameMode::TUTORIAL});
    Wait(8);
    EXPECT_FALSE(Player().started);

    Tap("Driving/TapToContinue");
    RunUntil("the start", [] { return Player().started; });
    Finish(Opponent());
    Finish(Player());

    const Ref<ZoneRace> lost = Race();
    Tap("Result/Continue");
    // The reference turns false once the old race is destroyed. Both conditions are needed, or the
    // wait could end on the old race or between the two.
    RunUntil("another try", [&] { return !lost && Singleton<ZoneRace>::Instance(); });
    EXPECT_EQ(Game::lowImportantData->TotalRaceLosses, 0);
}

}  // namespace
}  // namespace vt
