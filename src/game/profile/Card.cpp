#include "game/profile/Card.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(Card, type, rank, level, lastUse, seen, upgrade, parts);

}  // namespace vt
