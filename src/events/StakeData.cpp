#include "events/StakeData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(StakeResult, ONGOING, LEFTWIN, RIGHTWIN, FINISH);
VT_RECORD(StakeData, ID, Tier, EndTime, Result, League, Race, Flipped, LeftUserID, LeftName, LeftPlate, LeftCar,
          LeftBets, RightUserID, RightName, RightPlate, RightCar, RightBets, RaceRecording);
VT_RECORD(StakeRankItemData, Plate, Name, UserId, Event2Count, Ranking);
VT_RECORD(StakeDataSet, Set, LBRelevant, IsOver);

}  // namespace vt
