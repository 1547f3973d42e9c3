/*
 * Supplies the goals of the daily stars challenge by zone and starts a player on it. A player
 * holds at most one entry from here, since a list that is not empty is left alone.
 */
#include "progress/DailyStarsConfig.h"

#include "framework/activitylog/CJLHHelper.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "progress/DailyStarsBaseData.h"

namespace vt {

VT_RECORD(DailyStarsGoalSetting, Zone, RaceLength, Stars2Limit, Stars3Limit);
VT_CLASS(DailyStarsConfig, Asset, UnlocksAt, StarReqs, StarRewards, DailyStarsGoalSettings);

bool DailyStarsConfig::UpdateData(GamePlayer& player) {
    if (!player.DailyStars.empty()) {
        return false;
    }

    // The new entry has id 0, which TakeId replaces once the server's answer is known.
    player.DailyStars.push_back(std::make_shared<DailyStarsBaseData>());
    CJLHHelper::Log_JoinChallenge(player);
    return true;
}

std::shared_ptr<DailyStarsGoalSetting> DailyStarsConfig::GetGoal(MetaGame::Zone zone) const {
    return FindBy(DailyStarsGoalSettings, &DailyStarsGoalSetting::Zone, zone);
}

}  // namespace vt
