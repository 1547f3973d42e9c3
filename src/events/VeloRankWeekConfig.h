#pragma once

#include <cstdint>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// The race of one day of the weekly ranking.
struct VeloRankRaceConfig {
    MetaGame::Type CarLimit = MetaGame::Type::Super;  ///< the only type of car allowed
    MetaGame::Zone Zone = MetaGame::Zone::Zone1;
    float Length = 0;  ///< 0 leaves it to the track generator
};

/// The races of one week of the weekly ranking.
class VeloRankWeekConfig : public Asset {
public:
    uint32_t Week = 0;                      ///< a season id
    std::vector<VeloRankRaceConfig> Races;  ///< by day
};

}  // namespace vt
