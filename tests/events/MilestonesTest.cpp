/*
 * Collected milestones are kept on the player as plain requirement numbers, and these tests pin
 * down what follows from that. Season leagues have their marks removed once per season so that
 * they can be earned again, and steps with equal requirements count as collected together. The
 * last test assigns steps to a spawned row and compares its background with the sprite for each
 * kind.
 */
#include <algorithm>

#include "events/MilestoneConfig.h"
#include "events/MilestoneItem.h"
#include "events/SpeedStakeEventConfig.h"
#include "framework/settings/GameSettings.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/graphics/Image.h"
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
    // Marks from 6480 up are removed, so 6480 and 7040 go while 100 and 6305 stay.
    config.UnlockSeasonMilestones(*player, League::League32, 2702);
    EXPECT_EQ(player->CollectedMilestones, (std::vector{100, 6305}));

    player->CollectedMilestones.push_back(6480);
    // The mark was earned again in season 2702. Clearing it a second time would let the player
    // collect the same reward repeatedly.
    config.UnlockSeasonMilestones(*player, League::League32, 2702);
    EXPECT_EQ(player->CollectedMilestones, (std::vector{100, 6305, 6480})) << "the same season again";

    // The season is new this time, but a league below the season leagues must not clear anything.
    config.UnlockSeasonMilestones(*player, League::League5, 2703);
    EXPECT_EQ(player->CollectedMilestones, (std::vector{100, 6305, 6480})) << "no season league";
}

TEST_F(Milestones, StepsOfOneRequirementShareTheirMark) {
    const MilestoneStep first{.Requirement = 40};
    const MilestoneStep second{.Requirement = 40, .BgType = EMilestoneBGType::Special};
    player->CollectedMilestones = {40};
    EXPECT_TRUE(first.IsCollected() && second.IsCollected());
    // Each milestone type has its own list of marks, so a 40 collected here does not count for the
    // betting event.
    EXPECT_FALSE(second.IsCollected(EMilestoneType::SpeedStake));
}

// A medal step's row shows by its background which kind of step it is.
TEST_F(Milestones, EachKindOfMedalStepHasABackgroundOfItsOwn) {
    const SpeedStakeEventConfig& event = *Game::settings().SpeedStakeEvent;
    // Gives null when the list has no step of that kind; the loop asserts on it before the row
    // uses it.
    const auto firstOf = [](const SpeedStakeEventConfig::Steps& steps, EMilestoneBGType kind) {
        const auto found = std::ranges::find_if(steps, [&](const auto& step) { return step->BgType == kind; });
        return found == steps.end() ? nullptr : *found;
    };
    MilestoneItem& row =
        *Spawn("{name: Row, use: screens/events/betting/medal_milestone, MilestoneItem: {Template: false}}")
             ->Get<MilestoneItem>();

    struct Case {
        std::shared_ptr<MilestoneStep> step;
        const char* sprite;
    };
    // Loop steps are looked up in a list of their own, apart from the normal and special ones.
    for (const auto& [step, sprite] : {
             Case{firstOf(event.Milestones, EMilestoneBGType::Normal), "stakes/step_normal"},
             Case{firstOf(event.Milestones, EMilestoneBGType::Special), "stakes/step_special"},
             Case{firstOf(event.LoopMilestones, EMilestoneBGType::Loop), "stakes/step_loop"},
         }) {
        ASSERT_TRUE(step) << sprite;
        // One row serves all three cases, so Assign has to replace the background left by the step
        // before.
        row.Assign(step);
        EXPECT_EQ(row.BG->GetSprite(), Assets::Load<Sprite>(sprite)) << sprite;
    }
}

}  // namespace
}  // namespace vt
