/*
 * Lists the fields of a car's chosen look for storage.
 */
#include "game/profile/CarSkinAsignment.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(CarSkinAsignment, car, skin, emoji, smoke);

}  // namespace vt
