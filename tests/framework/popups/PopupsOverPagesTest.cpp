#include "events/betting/PopupSpeedStake.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/TopBarUI.h"
#include "platform/ui/canvas/Canvas.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

// Taps fail on what another popup covers, so each of these fails while the page lies over what it opened.
class PopupsOverPages : public LobbyTest {};

TEST_F(PopupsOverPages, TheBettingRulesComeOverThePageAndLeadBackToIt) {
    // The calendar has the event on at the start of the clock, once the server has told the time.
    Game::LastServerTime = GamePlayer::Now();
    EnterLobby();
    PopupSpeedStake::Open();
    RunSeconds(1);
    const Ref<TopBarUI> bar = Singleton<TopBarUI>::Instance();
    ASSERT_TRUE(bar->SpecialCanvasModeEnabled);

    Tap("PopupSpeedStake/Safe/Header/Rules");
    EXPECT_FALSE(bar->SpecialCanvasModeEnabled) << "the bar goes under the page while the rules show";
    Tap("PopupSimpleMessage/Card/Body/Confirm");
    RunSeconds(1);

    EXPECT_FALSE(Singleton<PopupSimpleMessage>::Instance()->popup.canvas->IsShown());
    EXPECT_TRUE(Singleton<PopupSpeedStake>::Instance()->popup.canvas->IsShown());
    EXPECT_TRUE(bar->SpecialCanvasModeEnabled);
    Tap("PopupSpeedStake/Safe/Header/Close");
}

TEST_F(PopupsOverPages, TheRacerPassShowsWhatItPaysOverItself) {
    player->TrophyHuntTokens = 12;
    EnterLobby();
    Tap("MainPage/RightBar/RacerPass");
    RunSeconds(1);

    Tap("PopupTrophyHunt/Safe/Body/Footer/CollectAll");
    RunSeconds(2);
    Tap("PopupRevealSummary/Card/Body/Continue");
    EXPECT_GT(player->UndergroundRewardsClaimed, 0);
}

}  // namespace
}  // namespace vt
