#include "race/pairs/RaceRecordingUI.h"

#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(RaceRecordingUI, MPBehaviour, singleton);

}  // namespace vt
