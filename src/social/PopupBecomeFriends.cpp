/*
 * Shows the player behind an invitation and, once it is accepted, decides how it ends. Assign
 * draws the invited player's plate and has PopupFriendList fetch the current friends; until that
 * is over, `refreshing` holds Accept back, because its checks read the fetched list. Accept then
 * leads to a notice, to the friend list with the invited player as candidate, or to a request to
 * the server.
 */
#include "social/PopupBecomeFriends.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "social/FriendData.h"
#include "social/PopupFriendList.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

void ShowNotice(EKey title, EKey message) {
    const Localization& texts = *Game::localization;
    ShowMessage({.title = texts.Get(title),
                 .message = texts.Get(message),
                 .button = texts.Get(EKey::POPUP_OK),
                 .anchor = TextAlign::Center});
}

void ShowList(const std::shared_ptr<FriendData>& shown) {
    // The running fetch is dropped first, since UpdateFriends starts no other while one is active
    // and the list would then show the state before the change.
    Singleton<PopupFriendList>::DoIfNotNull([](PopupFriendList& list) { list.FetchAfresh(); });
    ShowPopup<PopupFriendList>(shown);
}

}  // namespace

VT_CLASS(PopupBecomeFriends, MPBehaviour, PlateParent, LoadingObject, singleton, popup);
VT_METHODS(PopupBecomeFriends, Accept, OnClose);

void PopupBecomeFriends::Assign(std::shared_ptr<FriendData> invited) {
    MPBehaviourOf::Assign(invited);
    // Players who open their own invitation have nobody to befriend, so this returns before a
    // plate is made or a fetch started.
    if (Game::gamePlayer && invited->userID == Game::gamePlayer->CloudKitID) {
        PopupSystem::HideAll();
        return;
    }

    LoadingObject->SetActive(invited->IsLoading);
    PlateParent->SetActive(!invited->IsLoading);
    if (!invited->IsLoading) {
        NamePlate::SpawnInto(
            *this, *this, PlateParent,
            {.plateName = invited->plate, .userID = invited->userID, .text = invited->name, .onlyWhenVisible = true});
    }
    StartRoutine(RefreshFriends());
}

Routine PopupBecomeFriends::RefreshFriends() {
    Routine update;
    Singleton<PopupFriendList>::DoIfNotNull([&update](PopupFriendList& list) { update = list.UpdateFriendsCo(); });
    // Raised before the wait, during which the player can already press Accept.
    refreshing = true;
    co_await std::move(update);
    refreshing = false;
}

void PopupBecomeFriends::Accept() {
    const std::shared_ptr<FriendData> invited = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!invited || !player) {
        return;
    }
    if (invited->IsLoading || refreshing) {
        ToastSystem::Show(EKey::PLEASEWAIT);
        return;
    }
    // The local pointers keep the invited player and the profile alive while the popups close.
    PopupSystem::HideAll();

    const int cap = Game::settings().GetMaxFriendCount();
    // The order matters: an existing friend is reported as such even when the list is full. A full
    // list of one's own opens with the invited player as candidate, and only then does the other
    // side's count matter. With a cap of 50, say, 49 friends leave room for one more.
    if (std::ranges::count(player->FriendList, invited->userID, &FriendData::userID) > 0) {
        ShowNotice(EKey::ALREADYHAVETHISFRIENDTITLE, EKey::ALREADYHAVETHISFRIEND);
    } else if (std::ssize(player->FriendList) >= cap) {
        ShowList(invited);
    } else if (invited->friendCount >= cap) {
        ShowNotice(EKey::ADDFRIEND, EKey::FRIENDSLISTFULL);
    } else {
        AskToAdd(invited);
    }
}

void PopupBecomeFriends::AskToAdd(const std::shared_ptr<FriendData>& invited) {
    if (!Singleton<MVNetwork>::Instance()) {
        return;
    }
    // The handler holds the invited player but not this popup, which is already hidden when the
    // reply comes. A status of 0 is a refusal and is shown as a full list.
    const auto handler = [invited](ByteView reply) {
        if (GameMessage::SimpleStatus(reply) == 0) {
            ShowNotice(EKey::ADDFRIEND, EKey::FRIENDSLISTFULL);
        } else if (Game::gamePlayer) {
            Game::gamePlayer->FriendIdsAdded.push_back(invited->AddFriendCode);
            MPBehaviour::NotifyChange(Game::gamePlayer);
            ShowList(FriendData::NoFriendData());
        }
        return true;
    };
    MVNetwork::Send(GameMessage::Create(GameMessage::Type::SimpleStatus, handler)
                        ->FriendDataUpdate({.action = GameMessage::FriendAction::Add, .otherID = invited->userID}));
}

void PopupBecomeFriends::OnClose() {
    popup.popupSystem->HideAllPopups();
}

// The popup has a single plate, so the target is not needed to tell plates apart.
void PopupBecomeFriends::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    plate = held;
}

Ref<NamePlate> PopupBecomeFriends::GetPlate(Ref<Node> /*target*/) const {
    return plate;
}

}  // namespace vt
