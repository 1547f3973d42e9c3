#pragma once

#include "desktop/Options.h"
#include "tools/playtest/Script.h"

namespace vt {

/// Plays a script to its end, or reports its failure and returns false. The caller must have started no thread.
///
/// Each launch of the game is a process of its own. "relaunch" ends it as a phone ends an app, with no chance to
/// save, and only the data folder and the clock carry over.
bool PlayScript(const Script& script, const Options& options);

}  // namespace vt
