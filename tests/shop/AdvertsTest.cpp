/*
 * Drives rewarded adverts on a simulated phone and checks what a finished, cancelled, failed or
 * skipped video leaves on the player. Simulated time has to run first so that an advert can load;
 * then the tests call ShowAd, answer the phone's dialog and let time run again so that the result
 * arrives.
 */
#include "desktop/phone/SimulatedPhone.h"
#include "events/PopupTrophyHunt.h"
#include "events/TrophyHuntItem.h"
#include "events/TrophyHuntSettings.h"
#include "game/amounts/UniAmountUI.h"
#include "game/localdata/LowImportantData.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Node.h"
#include "progress/SeasonData.h"
#include "shop/DealCardData.h"
#include "shop/RewardedAdsManager.h"
#include "tests/support/GameTest.h"

namespace vt {

class RewardedVideos : public ChinaGameTest {
protected:
    static constexpr auto kPurpose = RewardedAdsManager::RewardType::DailyDeals;

    // Needs a loaded advert: paused audio is the sign that the video really started, and its
    // return shows that either answer ends it.
    void Watch(const std::string& answer) {
        Singleton<RewardedAdsManager>::Instance()->ShowAd({}, kPurpose);
        EXPECT_TRUE(Audio::IsPaused());
        phone.dialogs.Answer(answer);
        RunSeconds(1);
        EXPECT_FALSE(Audio::IsPaused());
    }

    SimulatedPhone& phone = SimulatedPhone::Install();
};

TEST_F(RewardedVideos, CountOnlyWhenWatchedToTheEndAndAreFollowedByTheNext) {
    RunSeconds(2);
    Watch("Cancel");
    EXPECT_EQ(player->WA, 0);

    ASSERT_TRUE(RewardedAdsManager::IsAvailable(kPurpose));
    // The bonus counts as a second video, so WA goes from 0 to 2, while the cancelled one above
    // added nothing.
    Watch("Watch the bonus too");
    EXPECT_EQ(player->WA, 2);
}

TEST_F(RewardedVideos, ThatFailToLoadChangeNothingAndAreAskedForAgain) {
    phone.adverts.loadError = 20005;
    RunSeconds(2);
    EXPECT_FALSE(RewardedAdsManager::IsAvailable(kPurpose));
    Singleton<RewardedAdsManager>::Instance()->ShowAd({}, kPurpose);
    EXPECT_FALSE(Audio::IsPaused() || RewardedAdsManager::ShowingVideo);

    phone.adverts.loadError.reset();
    RunSeconds(8);
    EXPECT_TRUE(RewardedAdsManager::IsAvailable(kPurpose));
    // One request failed in the first two seconds and one succeeded within the next eight, without
    // the test asking for it.
    EXPECT_EQ(Game::lowImportantData->AdRequests, 2);
    EXPECT_EQ(Game::lowImportantData->AdRequestsSuccessful, 1);
}

TEST_F(RewardedVideos, WatchedFromARacerPassStepEarnThatStepsSponsorReward) {
    player->RemoteSeason->ID = player->TrophyHuntWeek = 2702;
    Spawn("{name: MetaGame, use: scenes/MetaGame}");
    RunSeconds(2);
    ShowPopup<PopupTrophyHunt>(player);
    RunSeconds(1);

    const Ref<TrophyHuntItem> step = Singleton<PopupTrophyHunt>::Instance()->items.at(3);
    Singleton<RewardedAdsManager>::Instance()->ShowAd(step->SponsorReward->GetNode(),
                                                      RewardedAdsManager::RewardType::TrophyHunt);
    phone.dialogs.Answer("Watch to the end");
    RunSeconds(1);
    // The step taken at index 3 sets bit 3 alone, so the mask equals 8.
    EXPECT_EQ(player->SponsorRewardsEarned, 1U << 3);
}

TEST_F(RewardedVideos, AnAdSkipPassGrantsARacerPassStepAtOnce) {
    DealCardData::Get(player.get(), "AdfreeCard")->Buy();
    ASSERT_TRUE(DealCardData::HasAdSkip());
    const Ref<Node> row =
        Spawn("{Canvas: {}, children: [{name: Step, use: screens/events/trophy_hunt_row}]}")->Find("Step");
    const auto week = TrophyHuntWeek::GetCurrentWeek(1, *player);
    ASSERT_TRUE(week && week->Steps.size() > 1);
    const std::shared_ptr<TrophyHuntStep> step = week->Steps[1];
    row->Get<TrophyHuntItem>()->Assign(step);
    ASSERT_FALSE(player->GetTHRewardEarned(step->GetStepID()));

    // The row must already have its step assigned. No time runs before the checks, so the grant
    // happens inside this call, and it still counts one view in WA.
    Singleton<RewardedAdsManager>::Instance()->ShowAd(row, RewardedAdsManager::RewardType::TrophyHunt);
    EXPECT_FALSE(Audio::IsPaused()) << "no video is shown";
    EXPECT_TRUE(player->GetTHRewardEarned(step->GetStepID()));
    EXPECT_EQ(player->WA, 1);
}

}  // namespace vt
