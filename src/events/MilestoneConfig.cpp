/*
 * Tells from the profile's trophies and collected marks how a milestone step stands, and takes
 * marks away again when a season ends. A mark is simply the step's Requirement, so erasing it
 * makes the step collectable again once the trophies suffice.
 */
#include "events/MilestoneConfig.h"

#include <algorithm>
#include <ranges>

#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/ClaimedTypes.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(EMilestoneBGType, Normal, Special, Loop);
VT_ENUM(EMilestoneType, ZoneList, SpeedStake);
VT_RECORD(MilestoneStep, Requirement, Rewards, BgType, ID, HideLine, ForceLocked, PreRequirement);
VT_CLASS(MilestoneConfig, Asset, Steps);

bool MilestoneStep::IsLocked() const {
    return Game::gamePlayer->Trophies < Requirement;
}

// The two kinds of milestone keep separate lists, so equal requirements do not clash. Without a
// profile nothing counts as collected.
bool MilestoneStep::IsCollected(EMilestoneType type) const {
    const auto& player = Game::gamePlayer;
    return player &&
           Holds(type == EMilestoneType::ZoneList ? player->CollectedMilestones : player->EventCollectedMilestones,
                 Requirement);
}

void MilestoneConfig::UnlockSeasonMilestones(GamePlayer& player, MetaGame::League leagueAndHigher,
                                             uint64_t seasonId) const {
    constexpr int64_t kUnreachableTrophies = 1'000'000;

    const std::string season = std::to_string(seasonId);
    if (!player.CanClaimID(ClaimedTypes::SeasonMilestones, season)) {
        return;
    }

    const auto& sets = Game::leagueProgress->Leagues;
    const auto league = std::ranges::find_if(
        sets | std::views::reverse, [&](const auto& set) { return set->IsSeason && set->League == leagueAndHigher; });
    // A threshold of 5000 drops the marks 5000 and 6000 and keeps 4500. With no matching league,
    // only marks from a million up would go.
    const int64_t threshold = league != sets.rend() ? (*league)->TrophyReq : kUnreachableTrophies;
    std::erase_if(player.CollectedMilestones, [&](int32_t requirement) { return requirement >= threshold; });
    // Registered even when no mark was erased, so a season is handled once.
    player.RegisterClaimedID(ClaimedTypes::SeasonMilestones, season);
}

}  // namespace vt
