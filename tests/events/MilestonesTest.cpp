#include "events/MilestoneConfig.h"
#include "framework/settings/GameSettings.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using League = MetaGame::League;

class Milestones : public GameTest {
protected:
    const MilestoneConfig& config = *Game::settings().Milestones;
};

TEST_F(Milestones, ASeasonReopensTheSeasonLeaguesMarksOnceAndNothingWithoutASeasonLeague) {
    // League 32, at 6480 trophies, is the first of the season leagues.
    player->CollectedMilestones = {100, 6305, 6480, 7040};
    config.UnlockSeasonMilestones(*player, League::League32, 2702);
    EXPECT_EQ(player->CollectedMilestones, (std::vector{100, 6305}));

    player->CollectedMilestones.push_back(6480);
    config.UnlockSeasonMilestones(*player, League::League32, 2702);
    EXPECT_EQ(player->CollectedMilestones, (std::vector{100, 6305, 6480})) << "the same season again";

    config.UnlockSeasonMilestones(*player, League::League5, 2703);
    EXPECT_EQ(player->CollectedMilestones, (std::vector{100, 6305, 6480})) << "no season league";
}

TEST_F(Milestones, StepsOfOneRequirementShareTheirMark) {
    const MilestoneStep first{.Requirement = 40};
    const MilestoneStep second{.Requirement = 40, .BgType = EMilestoneBGType::Special};
    player->CollectedMilestones = {40};
    EXPECT_TRUE(first.IsCollected() && second.IsCollected());
    EXPECT_FALSE(second.IsCollected(EMilestoneType::SpeedStake));
}

}  // namespace
}  // namespace vt
