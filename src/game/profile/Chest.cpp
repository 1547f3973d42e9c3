/*
 * Lists the chest's single stored field for reading and writing profiles.
 */
#include "game/profile/Chest.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(Chest, type);

}  // namespace vt
