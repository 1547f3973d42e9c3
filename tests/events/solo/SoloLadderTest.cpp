/*
 * Follows the solo challenge from its entry on the challenges page through its stages to the
 * collected rewards. A solo is created either by clicking the entry or by UpdateSolo, and from
 * then on the tests change Stars and Collected on its stages directly. The page, the stage popup
 * and SoloTotals all read those two numbers: stars above the collected count are rewards that
 * still wait.
 */
#include "events/PopupSoloStage.h"
#include "events/SoloChallengeConfig.h"
#include "events/SoloChallengeData.h"
#include "events/SoloStageData.h"
#include "events/solo/SoloViews.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/navigation/LobbyPages.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "social/ChallengePageUI.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using SoloLadder = LobbyTest;

Ref<ChallengePageUI> Page() {
    return Singleton<ChallengePageUI>::Instance();
}

TEST_F(SoloLadder, OpensFromItsEntryAndEachStageNeedsAStarOnTheOneBefore) {
    SetLeague(3);
    EnterLobby(LobbyPages::kChallenge);
    // The player has no solo yet, so the total is 0 as well. The click below creates it, and the
    // total becomes 54.
    EXPECT_EQ(TextAt("ChallengePage/List/Rows/Solo/Lines/Stars/Count"), "Stars: 0/0");

    Page()->SoloOfferItem->OnClick();
    RunFrames(3);
    ASSERT_EQ(player->Solos.size(), 1);
    EXPECT_EQ(ChallengePageUI::Current, player->Solos.front());
    EXPECT_TRUE(IsShown("ChallengePage/List/Rows/SoloHeader"));
    EXPECT_FALSE(IsShown("ChallengePage/List/Rows/Solo"));
    EXPECT_EQ(TextAt("ChallengePage/List/Rows/SoloHeader/Banner/Stars/Count"), "Stars: 0/54");

    // Refers to the stages of the player's own solo, so the star given below is seen by both
    // IsOpen and the page.
    const auto& stages = player->Solos.front()->Stages;
    EXPECT_TRUE(SoloStageItem::IsOpen(*player->Solos.front(), 0));
    EXPECT_FALSE(SoloStageItem::IsOpen(*player->Solos.front(), 1));
    // One star is enough to open the next stage, and only that one: stage 2 still waits for a star
    // on stage 1.
    stages[0]->Stars = 1;
    EXPECT_TRUE(SoloStageItem::IsOpen(*player->Solos.front(), 1));
    EXPECT_FALSE(SoloStageItem::IsOpen(*player->Solos.front(), 2));

    // Going back clears the current challenge but keeps the solo, so the entry now counts the
    // star. Nothing has been collected for it, and the badge is shown.
    Page()->SoloHeaderItem->OnBack();
    RunFrames(2);
    EXPECT_EQ(ChallengePageUI::Current, nullptr);
    EXPECT_TRUE(IsShown("ChallengePage/List/Rows/Solo"));
    EXPECT_EQ(TextAt("ChallengePage/List/Rows/Solo/Lines/Stars/Count"), "Stars: 1/54");
    EXPECT_TRUE(IsShown("ChallengePage/List/Rows/Solo/Badge"));
}

TEST_F(SoloLadder, CollectingPaysTheWaitingLevelsTogetherAndOnlyOnce) {
    SetLeague(3);
    EnterLobby(LobbyPages::kChallenge);
    // Creates the player's solo without going through the page, so that its first stage can be
    // prepared before the popup opens.
    Game::settings().SoloChallengeConfig->UpdateSolo(*player);
    const std::shared_ptr<SoloStageData> stage = player->Solos.front()->Stages[0];
    stage->Stars = 3;
    // Three stars with one level collected leave levels 2 and 3 waiting. A single press has to pay
    // both and move the count from 1 to 3.
    stage->Collected = 1;
    const int64_t gems = player->HardCurrency;

    ShowPopup<PopupSoloStage>(stage);
    RunFrames(2);
    // Kept and used again after the second ShowPopup, which relies on the popup being the same
    // object both times.
    PopupSoloStage& popup = *Singleton<PopupSoloStage>::Instance();
    EXPECT_TRUE(popup.CollectButton->GetNode().IsActive());
    EXPECT_FALSE(popup.RaceButton->GetNode().IsActive());

    popup.OnCollect();
    RunSeconds(1);
    EXPECT_EQ(stage->Collected, 3);
    // The third level pays gems; the second, materials.
    EXPECT_EQ(player->HardCurrency, gems + 10);

    ShowPopup<PopupSoloStage>(stage);
    RunFrames(2);
    EXPECT_FALSE(popup.CollectButton->GetNode().IsActive());
    EXPECT_TRUE(popup.RaceButton->GetNode().IsActive());
    // Called although the button is hidden: with nothing waiting, the method itself must pay
    // nothing.
    popup.OnCollect();
    RunSeconds(1);
    EXPECT_EQ(player->HardCurrency, gems + 10);
}

TEST_F(SoloLadder, TheHeaderSaysWhenEveryLevelIsCollected) {
    SetLeague(3);
    EnterLobby(LobbyPages::kChallenge);
    const SoloChallengeConfig& config = *Game::settings().SoloChallengeConfig;
    config.UpdateSolo(*player);
    // Goes through the config and the player's stages by the same index, since the number of
    // levels is found only in the config.
    for (int32_t i = 0; i < std::ssize(config.Stages); ++i) {
        const auto levels = static_cast<int32_t>(config.Stages[i]->Levels.size());
        // Setting both counts to the number of levels means every star is earned and none is left
        // to collect.
        player->Solos.front()->Stages[i]->Stars = player->Solos.front()->Stages[i]->Collected = levels;
    }
    const SoloTotals totals = SoloTotals::Of(config, player->Solos.front().get());
    EXPECT_TRUE(totals.isFinished);
    EXPECT_FALSE(totals.hasUncollected);
    EXPECT_EQ(totals.stars, totals.total);

    Page()->SoloOfferItem->OnClick();
    RunFrames(3);
    EXPECT_EQ(TextAt("ChallengePage/List/Rows/SoloHeader/Banner/Status"), "Challenge complete");
    // Without a solo the total is 0 even though the config has stages, which is where the entry's
    // "0/0" comes from.
    EXPECT_EQ(SoloTotals::Of(config, nullptr).total, 0);
}

}  // namespace
}  // namespace vt
