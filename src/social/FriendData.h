#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// Another player as this one sees them.
struct FriendData {
    std::string userID;
    std::string name;
    std::string plate;
    int32_t leagueScore = 0;   ///< trophies
    int32_t friendCount = -1;  ///< -1 until known
    bool IsLoading = false;
    std::string AddFriendCode;  ///< of the invitation: user id, "-", share id
    int64_t ActiveTime = 0;     ///< stored date of the last activity
};

}  // namespace vt
