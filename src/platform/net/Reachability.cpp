/*
 * Registers, as statics are initialised, the hook that sets `reachable` back to true.
 */
#include "platform/net/Reachability.h"

#include "platform/scene/Engine.h"

namespace vt {

const bool Reachability::forgotten = Engine::ForgetAtEnd([] { reachable = true; });

}  // namespace vt
