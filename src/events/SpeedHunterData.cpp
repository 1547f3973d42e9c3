#include "events/SpeedHunterData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(SpeedHunterRecord, TimeTrialRecord);
VT_CLASS(SpeedHunterData, SpeedHunterBaseData, Finished, EndTime, League, Records);

}  // namespace vt
