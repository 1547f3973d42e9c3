/*
 * Describes the race modes to the reflection, in the order of their declaration.
 */
#include "game/loading/GameMode.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(GameMode, NORMAL, _REMOVED, TUTORIAL, RACEREPLAY, VSCHALLENGE, DAILYCHALLENGE, SOLOTIME, SOLOSTYLE, SOLOBOWLING,
        VELORANK, DEADLINE);

}  // namespace vt
