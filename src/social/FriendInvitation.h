#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

class GamePlayer;

/// What a friend link says: who invites, and which of their invitations it is.
struct FriendInvitation {
    enum class Standing { Open, Own, FromFriend, Spent };

    /// Where an invitation starts in a link.
    static constexpr std::string_view kMark = "friend=";

    std::string userID;
    int32_t shareNumber = 0;

    /// Reads "friend=ID&id=NUMBER&code=CODE" anywhere in a text. None unless the code is right.
    static std::optional<FriendInvitation> FromLink(std::string_view link);

    /// Only an open invitation can be accepted.
    Standing StandingWith(const GamePlayer& reader) const;

    int32_t CheckCode() const;
    /// By which a profile remembers having used it.
    std::string Key() const { return userID + "-" + std::to_string(shareNumber); }
};

}  // namespace vt
