/*
 * Looks up the ranking's weeks and tiers in its settings, decides whether a new week may start,
 * and builds the text keys of the tier names.
 */
#include "events/VeloRankConfig.h"

#include "events/VeloRankRankConfig.h"
#include "events/VeloRankWeekConfig.h"
#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "progress/SeasonData.h"

namespace vt {

VT_CLASS(VeloRankConfig, Asset, Version, UnlocksAt, Days, Ranks, WeekRaces);

Ref<VeloRankWeekConfig> VeloRankConfig::GetWeek(uint32_t week, bool safe) const {
    const Ref<VeloRankWeekConfig> listed = FindBy(WeekRaces, &VeloRankWeekConfig::Week, week);
    // With no weeks listed at all, at(0) throws instead of returning none.
    return !listed && safe ? WeekRaces.at(0) : listed;
}

Ref<VeloRankRankConfig> VeloRankConfig::GetRankConfig(int32_t rank) const {
    return NearestAt(Ranks, rank);
}

bool VeloRankConfig::CanStartNewWeek() const {
    const auto& player = Game::gamePlayer;
    if (!player || player->CloudKitID.empty()) {
        return false;
    }
    // A debug build may start a week that is not listed; GetWeek with `safe` then supplies the
    // first one.
    return Game::isDebugBuild() || GetWeek(player->ActiveSeason->ID, /*safe=*/false);
}

std::string VeloRankConfig::LocalizeRankName(int32_t rank) {
    // Ranks count from 0 and keys from 1: rank 0 reads VELORANKTIER1.
    return Game::localization->Get(fmt::format("VELORANKTIER{}", rank + 1));
}

std::string VeloRankConfig::LocalizeRankNameUpperCase(int32_t rank) {
    return Game::localization->Get(fmt::format("VELORANKUPPERTIER{}", rank + 1));
}

}  // namespace vt
