#include "events/SpeedHunterData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(SpeedHunterRecord, UserID, Name, Plate, Car, ReplayData, Result, RecordedLenght);
VT_CLASS(SpeedHunterData, SpeedHunterBaseData, Finished, EndTime, League, Records);

}  // namespace vt
