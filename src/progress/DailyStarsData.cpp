#include "progress/DailyStarsData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(DailyStarsRecord, TimeTrialRecord);
VT_CLASS(DailyStarsData, DailyStarsBaseData, Finished, TotalStars, Claimed, Records);

}  // namespace vt
