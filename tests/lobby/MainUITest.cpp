/*
 * Starts the lobby on a prepared profile and checks what it draws, grants and opens. Profile
 * fields are mostly set before EnterLobby, because the start-up reads and often empties them. A
 * change made afterwards, such as a new league or a moved clock, is looked at after Redraw or
 * after some seconds of running. Tests that start the lobby several times destroy the MetaGame
 * node between passes and reset what the last pass left behind.
 */
#include <algorithm>

#include "events/MilestoneConfig.h"
#include "events/MilestoneItem.h"
#include "events/SocialPageUI.h"
#include "events/VeloRankHeaderItem.h"
#include "framework/component/MappedResource.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/controller/PublisherSettings.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/SpecialEffect.h"
#include "garage/EffectItem.h"
#include "lobby/TopBarUI.h"
#include "lobby/league/PopupZoneList.h"
#include "lobby/league/ZoneItem.h"
#include "lobby/navigation/BottomBarItem.h"
#include "lobby/navigation/BottomBarUI.h"
#include "lobby/navigation/SpecialListItem.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using Type = UniAmount::Type;

class Lobby : public LobbyTest {
protected:
    // Finds a shortcut by the name of the entry it holds at the moment, not by its place in the
    // list. The result is empty when no item holds that name, which is how a test sees that an
    // entry was dropped. Callers that follow the result straight on rely on the entry being there.
    Ref<SpecialListItem> Shortcut(std::string_view name) const {
        for (const Ref<SpecialListItem>& item : lobby->specialItems) {
            if (item->AssignedTo()->Name == name) {
                return item;
            }
        }
        return {};
    }

    /// A part that the content lacks makes the social page throw whenever it draws. The start-up runs to its end.
    void StartWithAPageThatCannotDraw() {
        Spawn("{name: MetaGame, use: scenes/MetaGame}");
        // The header goes after the scene is spawned and before the timed run, so the page is
        // already incomplete when the start-up comes to draw it.
        Destroy(Singleton<SocialPageUI>::Instance()->VeloRankHeaderItem->GetNode());
        // The error is announced before the run that raises it.
        ExpectError("VeloRankHeaderItem");
        RunSeconds(kWholeStartUpSeconds);

        EXPECT_TRUE(SceneReadyMarker::IsSceneReady());
        EXPECT_TRUE(Game::Ready);
    }

    /// Past the welcome, the piggy-bank offer's frames and the wait before the purchase recovery.
    static constexpr float kWholeStartUpSeconds = 3;
};

TEST_F(Lobby, ShowsTheWayToTheNextLeagueAndNoneAtTheTop) {
    player->Trophies = 70;
    EnterLobby();
    EXPECT_EQ(TextAt("MainPage/League/Name/Number"), "2");
    EXPECT_EQ(TextAt("MainPage/League/Progress/Count"), "70/100");
    // The count shows total trophies, while the slider measures the way through the current
    // league. Half way at 70 of 100 fits a league that begins at 40: (70 - 40) / (100 - 40) = 0.5.
    EXPECT_FLOAT_EQ(lobby->LeagueProgressionSlider->Fraction(), 0.5f);
    EXPECT_EQ(TextAt("MainPage/League/Badge/Label"), "3");

    SetLeague(35);
    Redraw();
    EXPECT_EQ(TextAt("MainPage/League/Progress/Count"), "7630");
    // With no league above there is no goal: the count loses its "/" part, and the slider's range
    // shrinks to nothing.
    EXPECT_EQ(lobby->LeagueProgressionSlider->Max(), lobby->LeagueProgressionSlider->Min());
}

TEST_F(Lobby, BringsEveryFeatureUpToDateInOneNotification) {
    SetLeague(20);
    // The game logs an error when the profile is notified ten times in a row.
    EnterLobby();
    EXPECT_FALSE(player->Idle.empty());
    EXPECT_FALSE(player->PiggyBanks.empty());
}

TEST_F(Lobby, LoadsTheLastProfileWhenNoneIsCurrent) {
    player->SoftCurrency = 777;
    player->Save();
    // The profile was saved just before, so the start-up can get the 777 back only from storage.
    // The checks go through Game::gamePlayer, which the start-up has to fill again.
    Game::gamePlayer = nullptr;
    EnterLobby();

    EXPECT_EQ(Game::gamePlayer->SoftCurrency, 777);
    EXPECT_GE(Game::gamePlayer->ABGrp, 0);
    EXPECT_EQ(SettingsStore::GetInt("SuccessfulStart"), 1);
    EXPECT_EQ(Audio::CurrentPlaylist(), "MetaGame");
}

// A returning player's profile is drawn again by the binding alone; a new player's by the welcome plate too.
TEST_F(Lobby, StartsUpPastAPageThatCannotDraw) {
    player->AddPlateToUnlock("02_Welcome");
    StartWithAPageThatCannotDraw();
    EXPECT_EQ(SettingsStore::GetInt("SuccessfulStart"), 1);
}

TEST_F(Lobby, StartsUpANewPlayerPastAPageThatCannotDraw) {
    // Without this check the last expectation could pass on a plate that the profile had from the
    // beginning, rather than on one granted by the start-up.
    ASSERT_FALSE(player->HasPlate("02_Welcome"));
    StartWithAPageThatCannotDraw();
    EXPECT_EQ(SettingsStore::GetInt("SuccessfulStart"), 1);
    EXPECT_TRUE(player->HasPlate("02_Welcome"));
}

// What a returning player brings makes the start-up draw the profile again after its binding. Each time the player
// gets it and sees the gems that it leaves, and the start-up goes on to its last step, the recovery of an interrupted
// payment.
TEST_F(Lobby, StartsUpAReturningPlayerWithGrantsPastAPageThatCannotDraw) {
    const std::string plateLink = "velotrax://plt=" + PublisherSettings::Get().PlateAccessCode;
    // Adds 15_Vgvtahw to the known NamePlate resources. The link itself carries just the access
    // code, and the third case expects this plate in return for it.
    MappedResourceMap::Map().records.push_back({"15_Vgvtahw", "NamePlate"});
    // The functions capture by reference and run later, inside the loop, so a grant is set up
    // after the reset of its own pass.
    struct Case {
        std::string_view brought;
        std::function<void()> bring;
        std::function<bool()> isGranted;
    };
    const Case cases[] = {
        {"auction gems", [&] { player->auctionGems = {5, 7}; }, [&] { return player->HardCurrency == 12; }},
        {"an auction reward", [&] { player->auctionRewards = {UniAmount::Currency(UniIDs::SoftCurrency, 30)}; },
         [&] { return player->SoftCurrency == 30; }},
        {"a plate link", [&] { Device::Current().openingLink = plateLink; },
         [&] { return player->HasPlate("15_Vgvtahw"); }},
    };
    for (const auto& [brought, bring, isGranted] : cases) {
        SCOPED_TRACE(brought);
        // Clears the traces of the previous pass. The currencies start at 0 so that the expected
        // amounts are exact, for example 5 + 7 = 12 gems, and the two start-up marks are lowered
        // so that they can only have been raised by this pass.
        player->AddPlateToUnlock("02_Welcome");
        player->HardCurrency = 0;
        player->SoftCurrency = 0;
        // Stands for a payment that was cut off. Its recovery is the last step of the start-up, so
        // finding the field empty later proves that the steps before it did not stop the run.
        player->DDealCurrentID = "interrupted";
        SettingsStore::SetInt("SuccessfulStart", 0);
        Game::Ready = false;
        bring();

        StartWithAPageThatCannotDraw();
        EXPECT_TRUE(isGranted());
        // Compares the text on the bar with the balance after the grant. A bar drawn before the
        // gems arrived would still show the old amount.
        EXPECT_EQ(Singleton<TopBarUI>::Instance()->HardCurrency->GetText(),
                  LHelp::FormatCurrency(player->HardCurrency));
        EXPECT_EQ(SettingsStore::GetInt("SuccessfulStart"), 1);
        EXPECT_EQ(player->DDealCurrentID, "");
        // The next pass spawns MetaGame again and must not meet the lobby of this one.
        Destroy(NodeAt("MetaGame"));
        RunFrames();
    }
}

TEST_F(Lobby, OpensOnThePageOfTheRaceJustRunUnlessAnotherWasAskedFor) {
    struct Case {
        GameMode mode;
        std::string asked, shown;
    };
    // The last two modes share ChallengePage and differ in the popup, which DEADLINE alone brings.
    // The final case repeats SOLOTIME with a page asked for, to show that the request beats the
    // page of the mode. An empty string means that no page was asked for.
    for (const auto& [mode, asked, shown] :
         {Case{GameMode::NORMAL, "", "MainPage"}, Case{GameMode::VELORANK, "", "SocialPage"},
          Case{GameMode::SOLOTIME, "", "ChallengePage"}, Case{GameMode::DEADLINE, "", "ChallengePage"},
          Case{GameMode::SOLOTIME, "DeckPage", "DeckPage"}}) {
        LoadingUI::Mode = mode;
        EnterLobby(asked);
        EXPECT_EQ(swiper->SnappedPageName(), shown);
        // A stage of the big event is collected in the event's own popup, which keeps the event's counters on the
        // bar that the lobby's page would have chosen.
        EXPECT_EQ(PopupSystem::ShowingPopup(), mode == GameMode::DEADLINE);
        const TopBarUI::Context& counters = Singleton<TopBarUI>::Instance()->CurrentContext;
        // The event's counters are recognised by the presence of an Event1 amount among those that
        // the bar shows now.
        const bool eventCounters = std::ranges::find(counters, UniIDs::Event1, &UniAmount::id) != counters.end();
        EXPECT_EQ(eventCounters, mode == GameMode::DEADLINE);
        Destroy(NodeAt("MetaGame"));
        RunFrames();
    }
}

TEST_F(Lobby, GrantsAuctionResultsOnce) {
    player->HardCurrency = 0;
    player->auctionGems = {5, 7};
    player->auctionRewards = {UniAmount::Currency(UniIDs::SoftCurrency, 30)};
    EnterLobby();

    EXPECT_EQ(player->HardCurrency, 12);
    EXPECT_EQ(player->SoftCurrency, 30);
    // Emptying both lists is what keeps the next entry into the lobby from granting the same
    // results again.
    EXPECT_TRUE(player->auctionGems.empty() && player->auctionRewards.empty());
}

TEST_F(Lobby, ShowsSpecialRewardsOneAtATime) {
    EnterLobby();
    player->UnprocessedRewards.assign(2, UniAmount::Make(Type::MAGNETSECONDS, "", 60));
    // The delay holds back the first reward: after 2 seconds both are still queued, and after 4
    // one has been taken.
    lobby->DelayReward(2);
    RunSeconds(2);
    EXPECT_EQ(player->UnprocessedRewards.size(), 2);
    RunSeconds(2);
    EXPECT_EQ(player->UnprocessedRewards.size(), 1);

    // The second reward waits behind the popup of the first. Once that is closed, one second is
    // enough for the queue to empty and a new popup to show.
    PopupSystem::HideAll();
    RunSeconds(1);
    EXPECT_TRUE(player->UnprocessedRewards.empty());
    EXPECT_TRUE(PopupSystem::ShowingPopup());
}

TEST_F(Lobby, ShowsAnEffectUntilItRunsOut) {
    player->SetSpecialEffect(SpecialEffect::Type::MAGNET, 600, false);
    EnterLobby();
    EXPECT_EQ(lobby->GetNode().GetAllInChildren<EffectItem>().size(), 1);

    // The effect lasts 600 seconds, so 601 puts the clock one second past its end. The redraw then
    // has to drop it from the profile as well as from the screen.
    AdvanceClock(601);
    Redraw();
    EXPECT_TRUE(player->CurrentEffects.empty());
    EXPECT_TRUE(lobby->GetNode().GetAllInChildren<EffectItem>().empty());
}

TEST_F(Lobby, GatesShortcutsByTheHighestLeagueButTheInventoryByTheCurrent) {
    EnterLobby();
    EXPECT_FALSE(Shortcut("Leaderboard")->AssignedTo()->Enabled);

    SetLeague(3);
    Redraw();
    EXPECT_TRUE(Shortcut("Inventory")->AssignedTo()->Enabled);

    // Going back from league 3 to 1 lowers the current league but not the highest one reached.
    // That separates the two gates: Leaderboard stays open while Inventory closes again.
    SetLeague(1);
    Redraw();
    EXPECT_TRUE(Shortcut("Leaderboard")->AssignedTo()->Enabled);
    EXPECT_FALSE(Shortcut("Inventory")->AssignedTo()->Enabled);
}

TEST_F(Lobby, StacksTheLeftBarBackwardsAndDropsASwitchedOffEvent) {
    EnterLobby();
    EXPECT_EQ(Shortcut("Inbox")->GetNode().Parent(), NodeAt("MainPage/LeftBar"));
    EXPECT_EQ(Shortcut("Inbox")->GetNode().SiblingIndex(), 0);
    EXPECT_EQ(Shortcut("DailyRewards")->GetNode().SiblingIndex(), 1) << "behind the racer pass";
    EXPECT_TRUE(Shortcut("SpeedStakeEvent"));

    Game::SStakesEnabled = false;
    // The lobby binds its entries again once a second, so 1.1 seconds spans at least one such
    // update.
    RunSeconds(1.1f);
    EXPECT_FALSE(Shortcut("SpeedStakeEvent"));
    EXPECT_EQ(Shortcut("Idle")->GetNode().Parent(), NodeAt("MainPage/LeftBar"));
}

TEST_F(Lobby, TheHandWaitsBeforeItPointsAtTheRaceButton) {
    EnterLobby();
    EXPECT_FALSE(IsShown("LeagueWidget/Race/Hand"));
    RunSeconds(6);
    EXPECT_TRUE(IsShown("LeagueWidget/Race/Hand"));

    // The wait is already over here, so the hand disappears because of the league alone.
    SetLeague(4);
    Redraw();
    EXPECT_FALSE(IsShown("LeagueWidget/Race/Hand"));
}

TEST_F(Lobby, TheHandPointsAtTheTabOfTheMostUrgentThing) {
    player->SoftCurrency = 1000;
    EnterLobby();
    const Ref<BottomBarUI> bar = Singleton<BottomBarUI>::Instance();
    EXPECT_TRUE(bar->TabOf("DeckPage")->GetNode().Find("Hand"));
    EXPECT_EQ(BottomBarItem::AffordableUpgrade(*player), UpgradeType::Level);

    // The money for the upgrade is still there, so the shop tab gets its hand in spite of the
    // affordable upgrade.
    player->CouponCar = 1;
    Redraw();
    EXPECT_TRUE(bar->TabOf("ShopPage")->GetNode().Find("Hand"));
}

TEST_F(Lobby, TheHandLeadsToAMilestoneWhichPaysOnce) {
    SetLeague(2);
    EnterLobby();
    EXPECT_TRUE(IsShown("MainPage/League/Hand"));

    Tap("MainPage/League");
    RunSeconds(0.5f);
    const std::vector<Ref<MilestoneItem>> rows = Singleton<PopupZoneList>::Instance()->MilestoneRows();
    EXPECT_TRUE(rows[0]->BG->GetNode().Find("Hand"));

    // Row 0 is tapped twice and pays once; row 2 pays nothing. The total therefore stays at 150,
    // and the one requirement recorded as collected is 20.
    for (const int row : {0, 0, 2}) {
        rows[row]->OnClick();
    }
    EXPECT_EQ(player->SoftCurrency, 150);
    EXPECT_EQ(player->CollectedMilestones, std::vector{20});
}

TEST_F(Lobby, TheZoneListOpensOnTheFirstWaitingMilestoneHoweverFarDown) {
    SetLeague(30);
    for (const auto& step : Game::settings().Milestones->Steps) {
        // The comparison is strict on purpose: a milestone whose requirement equals the present
        // trophies stays uncollected. That is the first one of League30, the row which the list
        // must open on. With "<=" nothing would be left waiting.
        if (step->Requirement < player->Trophies) {
            player->CollectedMilestones.push_back(step->Requirement);
        }
    }
    EnterLobby();
    Tap("MainPage/League");
    RunSeconds(0.5f);

    const Ref<ZoneItem> league = Singleton<PopupZoneList>::Instance()->GetZoneItem(MetaGame::League::League30);
    const MilestoneItem& row = *league->milestoneItems.front();
    EXPECT_TRUE(row.CanCollect());
    // The row's centre has to lie between 500 and 700 on the screen, which it reaches only if the
    // list has scrolled down to it.
    EXPECT_NEAR(row.BG->GetRect().ScreenBox().Center().y, 600, 100);
}

}  // namespace
}  // namespace vt
