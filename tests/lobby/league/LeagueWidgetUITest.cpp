/*
 * Plays the lobby's league widget through collecting a race's rewards, offering the next race and
 * ending a season. A test first sets up the profile, because EnterLobby builds the widget from it,
 * then taps and compares what is shown with what the profile holds. The profile changes at the
 * tap, while the screen catches up over several seconds of animation, so FinishCollecting stands
 * between the two kinds of check.
 */
#include "framework/component/Singleton.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "lobby/league/LeagueWidgetAnimationHelper.h"
#include "lobby/league/LeagueWidgetUI.h"
#include "platform/core/date/TimeSpan.h"
#include "progress/SeasonData.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

class LeagueWidget : public LobbyTest {
protected:
    // Leaves the profile as a won race does. The basic and pickup rewards add up to 45 coins, and
    // the trophies decide whether the league changes. Call it before EnterLobby.
    void WinRace(int32_t trophies) const {
        player->RaceCollection->state = RaceCollectionState::Won;
        player->RaceCollection->basic = {UniAmount::Currency(UniIDs::SoftCurrency, 40)};
        player->RaceCollection->pickups = {UniAmount::Currency(UniIDs::SoftCurrency, 5)};
        player->RaceCollection->win = {UniAmount::Currency(UniIDs::Trophies, trophies)};
    }

    // Popups that open during the collection hold it up, so they are hidden after three seconds
    // and the rest of the animation gets five more.
    void FinishCollecting() {
        RunSeconds(3);
        PopupSystem::HideAll();
        RunSeconds(5);
    }
};

TEST_F(LeagueWidget, SavesTheRewardsAndTheirCollectionTogether) {
    SetLeague(2);
    WinRace(20);
    EnterLobby();
    EXPECT_FALSE(IsShown("LeagueWidget/Race"));
    EXPECT_EQ(TextAt("LeagueWidget/Stage/Caption/Name"), "Pinecrest Pass");

    Tap("LeagueWidget/Collect");
    // A second request during the animation must pay nothing: the balance below is 45, not 90.
    Singleton<LeagueWidgetUI>::Instance()->OnCollectRewards();
    // Loads the profile afresh while the animation is still running, so the checks below see what
    // was stored and not what is in memory.
    const std::shared_ptr<GamePlayer> saved = GamePlayer::LoadOrCreate("");
    EXPECT_TRUE(Singleton<LeagueWidgetUI>::Instance()->IsCollecting());
    EXPECT_EQ(saved->SoftCurrency, 45);
    // The spent collection and the advanced race are in the same save as the coins. Were they
    // stored later, closing the game in between would let the rewards be collected twice.
    EXPECT_EQ(saved->RaceCollection->state, RaceCollectionState::Future);
    EXPECT_EQ(saved->Race(), 1);

    FinishCollecting();
    EXPECT_TRUE(Singleton<LeagueWidgetUI>::Instance()->MainGroup->IsFinished()) << "the animation has put itself off";
    EXPECT_TRUE(IsShown("LeagueWidget/Race"));
    EXPECT_FALSE(IsShown("LeagueWidget/Collect"));
    EXPECT_EQ(TextAt("LeagueWidget/Stage/Caption/Name"), "Saltwind Coast");
    EXPECT_EQ(TextAt("MainPage/League/Progress/Count"), "60/100");
}

TEST_F(LeagueWidget, StartsANewLeagueAtItsFirstRace) {
    WinRace(40);
    EnterLobby();
    Tap("LeagueWidget/Collect");
    FinishCollecting();

    EXPECT_EQ(TextAt("MainPage/League/Name/Number"), "2");
    // The race counter restarts with the new league instead of moving on to 1, as it does within a
    // league.
    EXPECT_EQ(player->Race(), 0);
}

TEST_F(LeagueWidget, OffersTheRaceAgainAfterOneWithoutRewards) {
    player->RaceCollection->state = RaceCollectionState::Lost;
    EnterLobby();
    EXPECT_TRUE(IsShown("LeagueWidget/Race"));
    EXPECT_FALSE(IsShown("LeagueWidget/Collect"));
}

TEST_F(LeagueWidget, StartsNoRaceWithoutEnergy) {
    EnterLobby();
    player->Energy = 0;
    // Gives the mode a known value, so that a tap that went on to choose another one would show.
    LoadingUI::Mode = GameMode::VELORANK;
    Tap("LeagueWidget/Race");
    EXPECT_EQ(LoadingUI::Mode, GameMode::VELORANK);
}

TEST_F(LeagueWidget, CountsASeasonDownAndThenStopsRacing) {
    SetLeague(33);
    *player->ActiveSeason = {2702, GamePlayer::Now().AddMinutes(90).ToBinary(), MetaGame::League::League33};
    *player->RemoteSeason = *player->ActiveSeason;
    EnterLobby();
    EXPECT_TRUE(IsShown("LeagueWidget/Season"));

    // Exactly the 90 minutes the season had left; the extra 1.1 seconds of frames let the widget
    // notice that it is over.
    AdvanceClock(TimeSpan::FromSeconds(90 * 60));
    RunSeconds(1.1f);
    EXPECT_FALSE(IsShown("LeagueWidget/Race"));
    EXPECT_TRUE(TextAt("LeagueWidget/SeasonOver/Label").starts_with("You have conquered League 33,"));
}

}  // namespace
}  // namespace vt
