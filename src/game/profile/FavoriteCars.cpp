#include "game/profile/FavoriteCars.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(FavoriteCars, HasSuper, _Super, HasMuscle, _Muscle, HasStreet, _Street, HasOffroad, _Offroad);

}  // namespace vt
