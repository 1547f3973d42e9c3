#include "social/FriendData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(FriendData, userID, name, plate, leagueScore, friendCount, IsLoading, AddFriendCode, ActiveTime);

}  // namespace vt
