#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class VeloRankRankConfig;
class VeloRankWeekConfig;

/// The weekly ranking: a race a day against a group of the same tier.
class VeloRankConfig : public Asset {
public:
    std::string Version;  ///< sent to the server
    MetaGame::League UnlocksAt = MetaGame::League::League1;
    int32_t Days = 5;
    std::vector<Ref<VeloRankRankConfig>> Ranks;  ///< lowest tier first
    std::vector<Ref<VeloRankWeekConfig>> WeekRaces;

    int32_t MaxRank() const { return static_cast<int32_t>(Ranks.size()) - 1; }
    /// For a week that is not listed: the first one when `safe`, and otherwise none.
    Ref<VeloRankWeekConfig> GetWeek(uint32_t week, bool safe) const;
    /// The nearest tier that exists.
    Ref<VeloRankRankConfig> GetRankConfig(int32_t rank) const;
    /// Takes an account, and races for the running season.
    bool CanStartNewWeek() const;

    static std::string LocalizeRankName(int32_t rank);
    static std::string LocalizeRankNameUpperCase(int32_t rank);
};

}  // namespace vt
