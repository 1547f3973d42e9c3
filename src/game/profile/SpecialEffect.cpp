#include "game/profile/SpecialEffect.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(SpecialEffect::Type, MAGNET, DOUBLING_REMOVED);
VT_RECORD(SpecialEffect, type, end, isRacePass);

}  // namespace vt
