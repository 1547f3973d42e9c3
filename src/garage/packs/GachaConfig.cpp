#include "garage/packs/GachaConfig.h"

#include "car/stats/CarConfig.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(GachaFeaturing, Tier, Chance, DeviationPity, FirstNGuaranteed, Cars);
VT_ENUM(GachaConfig::GachaType, CAR, PART);
VT_CLASS(GachaConfig, ScriptableObjectSafer, Type, CounterID, OtherCounterID, UnlocksAt, LocalizationKey, ChestName,
         MainPrice, AltPrice, Tier2, Tier3, Tier4, Tier4Back, DisplayChanceTier1, DisplayChanceTier2,
         DisplayChanceTier3, DisplayChanceTier4, AllRankC, AllRankB, AllRankA, AllRankS, Scheduling, Featuring,
         SupportsAltPrice, MultiCount, MultiMainPrice, MultiAltPrice, StartingCounters, Discount, TopRowDisplay,
         BottomRowDisplay);

}  // namespace vt
