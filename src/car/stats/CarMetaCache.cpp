#include "car/stats/CarMetaCache.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(CarMetaCache, MetaEarlyAcc, MetaMidAcc, MetaMaxSpeed, MetaHandling, MetaDrift, MetaGrip, MetaOffroad,
          MetaBoostDuration, MetaBoostStrength, MetaBoostDrift, MetaBoostDrag, MetaBoostStart, MetaBoostTerrain);

}  // namespace vt
