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
};

}  // namespace vt
