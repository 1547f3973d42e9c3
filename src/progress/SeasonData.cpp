#include "progress/SeasonData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SeasonData, ID, EndTime, MaxLeague);

}  // namespace vt
