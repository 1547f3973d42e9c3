/*
 * Fills a friend list row with a plate and the time of the last activity, and runs the removal of
 * that friend. Removal hides the popups, asks for confirmation, sends the request from the
 * confirming action, and brings the friend list back when the question closes. The row holds a
 * single plate, so the plate accessors ignore which node they are asked about.
 */
#include "social/FriendItem.h"

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "social/FriendData.h"
#include "social/PopupFriendList.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

/// How long ago a friend seems to have raced when the server does not say.
constexpr double kUnknownDaysAgo = 100;

}  // namespace

VT_CLASS(FriendItem, MPBehaviour, PlateParent, ActiveTime);
VT_METHODS(FriendItem, Remove);

void FriendItem::Assign(std::shared_ptr<FriendData> friendData) {
    MPBehaviourOf::Assign(friendData);

    // The open friend list acts as the plate's controller; without one the row does so itself.
    Component* controller = this;
    Singleton<PopupFriendList>::DoIfNotNull([&](PopupFriendList& list) { controller = &list; });
    NamePlate::SpawnInto(*this, *controller, PlateParent,
                         {.plateName = friendData->plate,
                          .userID = friendData->userID,
                          .text = friendData->name,
                          .onlyWhenVisible = true});

    if (ActiveTime) {
        // A stored date of 0 means unknown and is shown as 100 days before now, not as the zero
        // date.
        const DateTime active = friendData->ActiveTime != 0 ? DateTime::FromBinary(friendData->ActiveTime)
                                                            : GamePlayer::Now().AddDays(-kUnknownDaysAgo);
        SetText(ActiveTime, Format(Game::localization->Get(EKey::PLAYEDAGO), LHelp::FormatTimeAgo(active)));
    }
}

void FriendItem::Remove() {
    // The id is copied first and captured by value, because the action runs later, when this row
    // may be gone or show another friend.
    const std::string userID = AssignedTo()->userID;
    const Localization& texts = *Game::localization;
    PopupSystem::HideAll();
    ShowMessage({
        .title = texts.Get(EKey::REMOVEFRIEND),
        .message = texts.Get(EKey::REMOVEFRIENDCOMMENT),
        .button = texts.Get(EKey::POPUP_OK),
        .action =
            [userID] {
                if (Singleton<MVNetwork>::Instance()) {
                    MVNetwork::Send(
                        GameMessage::Create(GameMessage::Type::Ok)
                            ->FriendDataUpdate({.action = GameMessage::FriendAction::Remove, .otherID = userID}));
                }
            },
        .onClose =
            [](bool /*confirmed*/) {
                // This runs whether or not the removal was confirmed, since HideAll was called
                // before the question. The list is fetched and assigned again before it is shown.
                Singleton<PopupFriendList>::DoIfNotNull([](PopupFriendList& list) {
                    list.FetchAfresh();
                    list.ReAssign();
                    list.popup.Show();
                });
            },
        .anchor = TextAlign::Center,
    });
}

void FriendItem::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    plate = held;
}

Ref<NamePlate> FriendItem::GetPlate(Ref<Node> /*target*/) const {
    return plate;
}

}  // namespace vt
