/*
 * Registers the stored fields of a week's races and their asset.
 */
#include "events/VeloRankWeekConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(VeloRankRaceConfig, CarLimit, Zone, Length);
VT_CLASS(VeloRankWeekConfig, Asset, Week, Races);

}  // namespace vt
