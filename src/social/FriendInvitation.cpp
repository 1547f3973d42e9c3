/*
 * Reads friend invitations out of links and tells how one stands with a given profile. FromLink
 * accepts an invitation only if its code equals the one that CheckCode computes from the id, the
 * share number and the salt. StandingWith then compares it with the reader's own id, friends and
 * used keys.
 */
#include "social/FriendInvitation.h"

#include <algorithm>

#include "framework/utilities/LHelp.h"
#include "game/controller/PublisherSettings.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/text/ParseNumber.h"
#include "social/FriendData.h"

namespace vt {
namespace {

constexpr std::string_view kNumberMark = "&id=";
constexpr std::string_view kCodeMark = "&code=";

/// Takes the digits off the front of a text.
std::string_view TakeDigits(std::string_view& text) {
    // With nothing but digits the search gives npos and substr takes the whole text; with none in
    // front the result is empty.
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

}  // namespace

std::optional<FriendInvitation> FriendInvitation::FromLink(std::string_view link) {
    // Account ids are not escaped, so of several marks the last one counts.
    for (size_t at = link.rfind(kNumberMark); at != std::string_view::npos && at > 0;
         at = link.rfind(kNumberMark, at - 1)) {
        std::string_view rest = link.substr(at + kNumberMark.size());
        const std::optional<int32_t> number = ParseNumber<int32_t>(TakeDigits(rest));
        const size_t friendAt = link.substr(0, at).rfind(kMark);
        // An incomplete candidate sends the search on to the mark before it. A complete one
        // decides the result, even when its code is wrong.
        if (friendAt == std::string_view::npos || !rest.starts_with(kCodeMark)) {
            continue;
        }

        rest.remove_prefix(kCodeMark.size());
        // In "friend=ab&id=7&code=123", `idAt` is 7 and `at` is 9, which leaves "ab".
        const size_t idAt = friendAt + kMark.size();
        const FriendInvitation invitation{std::string(link.substr(idAt, at - idAt)), number.value_or(0)};
        const bool isValid =
            number && !invitation.userID.empty() && ParseNumber<int32_t>(TakeDigits(rest)) == invitation.CheckCode();
        return isValid ? std::optional(invitation) : std::nullopt;
    }
    return std::nullopt;
}

FriendInvitation::Standing FriendInvitation::StandingWith(const GamePlayer& reader) const {
    if (userID == reader.CloudKitID) {
        return Standing::Own;
    }
    if (std::ranges::count(reader.FriendList, userID, &FriendData::userID) > 0) {
        return Standing::FromFriend;
    }
    // Friendship is tested first, so a used invitation from a current friend counts as FromFriend,
    // not Spent.
    return std::ranges::count(reader.FriendIdsAdded, Key()) > 0 ? Standing::Spent : Standing::Open;
}

// Changing the salt or the order of these parts makes links already shared stop matching.
int32_t FriendInvitation::CheckCode() const {
    const int64_t hash =
        LHelp::StringToHash(userID + std::to_string(shareNumber) + PublisherSettings::Get().FriendLinkSalt);
    return static_cast<int32_t>(std::abs(hash));
}

}  // namespace vt
