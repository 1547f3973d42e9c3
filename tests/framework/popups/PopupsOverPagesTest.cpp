#include "events/betting/PopupSpeedStake.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/TopBarUI.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

// Taps fail on what another popup covers, so each of these fails while the page lies over what it opened.
class PopupsOverPages : public LobbyTest {};

/// The top `count` of what is drawn, from the top down: each graphic told by the child of the popup layer that holds
/// it (a popup, or the dimming `Overlay`), or by its canvas outside the layer; a run of one is told once.
std::vector<std::string> TopmostDrawn(const PopupSystem& layer, size_t count) {
    std::vector<std::string> drawn;
    for (const Ref<Graphic>& graphic : VisibleGraphics()) {
        const Node* holder = &graphic->GetNode();
        while (holder->Parent() && holder->Parent().Get() != &layer.GetNode()) {
            holder = holder->Parent().Get();
        }
        if (!holder->Parent()) {
            holder = &graphic->GetNode().GetInParents<Canvas>()->GetNode();
        }
        if (drawn.empty() || drawn.back() != holder->Name()) {
            if (drawn.size() == count) {
                break;
            }
            drawn.push_back(holder->Name());
        }
    }
    return drawn;
}

TEST_F(PopupsOverPages, TheBettingRulesComeOverThePageAndLeadBackToIt) {
    // The calendar has the event on at the start of the clock, once the server has told the time.
    Game::LastServerTime = GamePlayer::Now();
    EnterLobby();
    PopupSpeedStake::Open();
    RunSeconds(1);
    const Ref<TopBarUI> bar = Singleton<TopBarUI>::Instance();
    ASSERT_TRUE(bar->SpecialCanvasModeEnabled);

    // The dimming lies just under the popup on top, over the one that it was opened from.
    const PopupSystem& layer = *Singleton<PopupSpeedStake>::Instance()->popup.popupSystem;
    const std::vector<std::string> pageOnTop{"TopBar", "PopupSpeedStake", "Overlay"};
    EXPECT_EQ(TopmostDrawn(layer, 3), pageOnTop);

    Tap("PopupSpeedStake/Safe/Header/Rules");
    EXPECT_FALSE(bar->SpecialCanvasModeEnabled) << "the bar goes under the page while the rules show";
    EXPECT_EQ(TopmostDrawn(layer, 3), (std::vector<std::string>{"PopupSimpleMessage", "Overlay", "PopupSpeedStake"}));
    Tap("PopupSimpleMessage/Card/Body/Confirm");
    RunSeconds(1);

    EXPECT_FALSE(Singleton<PopupSimpleMessage>::Instance()->popup.canvas->IsShown());
    EXPECT_TRUE(Singleton<PopupSpeedStake>::Instance()->popup.canvas->IsShown());
    EXPECT_TRUE(bar->SpecialCanvasModeEnabled);
    EXPECT_EQ(TopmostDrawn(layer, 3), pageOnTop);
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
