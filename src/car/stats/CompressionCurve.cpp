#include "car/stats/CompressionCurve.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(CompressionCurve::Source, MetaEarlyAcc, MetaMidAcc, MetaMaxSpeed, MetaHandling, MetaDrift, MetaGrip,
        MetaOffroad, MetaBoostDuration, MetaBoostStrength, MetaBoostDrift, MetaBoostDrag, MetaBoostStart,
        MetaBoostTerrain);
VT_RECORD(CompressionCurve::Range, x, y);
VT_CLASS(CompressionCurve, Asset, Input, MetaRange, Curve);

}  // namespace vt
