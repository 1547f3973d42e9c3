/*
 * Registers the solo ladder's progress record for reflection.
 */
#include "events/SoloChallengeData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SoloChallengeData, Stages);

}  // namespace vt
