#include "progress/DailyStarsData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(DailyStarsRecord, UserID, Name, Plate, Car, ReplayData, Result, RecordedLenght);
VT_CLASS(DailyStarsData, DailyStarsBaseData, Finished, TotalStars, Claimed, Records);

}  // namespace vt
