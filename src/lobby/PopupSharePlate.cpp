/*
 * Draws the bound player's name plate with a caption and, on Share, builds an invitation link and
 * passes it to CloudKit. Assign stores the FriendData that Share later reads back through
 * AssignedTo, so it has to run first. GetMyShareUrl and VerifyUserId are the two ends of the link,
 * and both go through FriendInvitation for the account and the share number. NamePlate::SpawnInto
 * gets this popup as the plate holder, a role that SetPlate and GetPlate fill.
 */
#include "lobby/PopupSharePlate.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "online/CloudKit.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/UrlEscape.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "social/FriendData.h"
#include "social/FriendInvitation.h"
#include "social/PopupFriendList.h"

namespace vt {

VT_CLASS(PopupSharePlate, MPBehaviour, PlateParent, CommentText, singleton, popup);
VT_METHODS(PopupSharePlate, Share);

std::string PopupSharePlate::GetMyShareUrl(const std::string& userID) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return "";
    }
    if (!player->CreatedFriendList) {
        PopupFriendList::UpdateOwnData();
        return "";
    }

    // The addition wraps past the largest value and max turns the negative result into 0, so 7
    // becomes 8 and the maximum becomes 0. The number is raised before the invitation is built, so
    // the link and its check code carry the new one.
    player->FriendShareId = std::max(0, WrappingAdd(player->FriendShareId, 1));
    NotifyChange(player);

    const FriendInvitation invitation{userID, player->FriendShareId};
    const std::string_view prefix = Game::settings().CNVersion ? Game::ShareFriendUrlCn : Game::ShareFriendUrl;
    return fmt::format("{}friend={}&id={}&code={}&name={}&plate={}", prefix, userID, invitation.shareNumber,
                       invitation.CheckCode(), UrlEscape(player->Name), player->Plate);
}

std::pair<std::string, int32_t> PopupSharePlate::VerifyUserId(std::string_view url) {
    const FriendInvitation invitation = FriendInvitation::FromLink(url).value_or(FriendInvitation());
    return {invitation.userID, invitation.shareNumber};
}

void PopupSharePlate::Assign(std::shared_ptr<FriendData> me) {
    using enum Localization::EKey;
    MPBehaviourOf::Assign(me);
    NamePlate::SpawnInto(*this, *this, PlateParent,
                         {.plateName = me->plate, .userID = me->userID, .text = me->name, .onlyWhenVisible = true});
    SetText(CommentText, Game::localization->Get(needToAddFriend ? NEEDFRIENDSTOPLAY : SHARECARPLATE));
}

void PopupSharePlate::Share() {
    const std::shared_ptr<FriendData> me = AssignedTo();
    // The link is empty when there is no player or no friend list yet. Nothing is shared then, but
    // the popups close all the same.
    if (const std::string link = GetMyShareUrl(me->userID); !link.empty()) {
        const std::string invitation = Game::localization->Get(Localization::EKey::SHARELINKDESCRIPTION_0NAME);
        CloudKit::ShareString(Format(invitation, me->name), link, /*isShare=*/true, /*isUrl=*/true);
    }
    PopupSystem::HideAll();
}

void PopupSharePlate::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    plate = held;
}

Ref<NamePlate> PopupSharePlate::GetPlate(Ref<Node> /*target*/) const {
    return plate;
}

}  // namespace vt
