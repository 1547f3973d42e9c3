#include "events/VeloRankConfig.h"

#include "events/VeloRankRankConfig.h"
#include "events/VeloRankWeekConfig.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(VeloRankConfig, Asset, Version, UnlocksAt, Days, Ranks, WeekRaces);

}  // namespace vt
