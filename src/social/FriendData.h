#pragma once

#include <cstdint>
#include <memory>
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

    /// Stands for no player: a friend list shown with no candidate.
    static const std::shared_ptr<FriendData>& NoFriendData();
    /// The player's own record, brought up to date with the profile.
    static std::shared_ptr<FriendData> MyFriendData();
    /// A player known only by id. The rest is fetched from the server, and the record notified when it arrives.
    static std::shared_ptr<FriendData> Fetch(std::string userID);
};

}  // namespace vt
