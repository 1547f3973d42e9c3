#include "game/profile/RaceCollection.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(RaceCollectionState, Future, Won, Lost);
VT_RECORD(RaceCollection, state, basic, win, pickups, HCDrops, Magnet);

}  // namespace vt
