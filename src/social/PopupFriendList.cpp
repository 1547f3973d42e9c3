/*
 * Shows the friend list and brings the profile's copy in line with the server's. Assign draws what
 * the profile holds and starts a fetch; FinishFetch stores the result in the profile and draws
 * once more, this time without fetching. `mrm` is the one fetch whose result counts while the
 * popup exists, and FetchAfresh lets go of it when the list has changed on the server.
 */
#include "social/PopupFriendList.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "lobby/PopupSharePlate.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"
#include "social/FriendItem.h"

namespace vt {

using EKey = Localization::EKey;

VT_CLASS(PopupFriendList, MPBehaviour, TooManyFriendsGroup, NewFriendParent, NoFriendsYet, LoadingObject, ScrollObject,
         TitleText, singleton, popup);
VT_METHODS(PopupFriendList, OnOpen, AddFriend, OnAddMoreFriends, OnClose);

void PopupFriendList::Open() {
    ShowPopup<PopupFriendList>(FriendData::NoFriendData());
}

void PopupFriendList::AddMoreFriends(bool need) {
    // The open popups are hidden only when the share popup exists; without it the screen stays as
    // it was.
    Singleton<PopupSharePlate>::DoIfNotNull([need](PopupSharePlate& share) {
        PopupSystem::HideAll();
        share.SetNeedToAddFriend(need);
        share.Assign(FriendData::MyFriendData());
        share.popup.Show();
    });
}

std::vector<std::shared_ptr<FriendData>> PopupFriendList::FriendsOf(
    const std::map<int32_t, std::shared_ptr<FriendData>>& parts, const std::string& ownID) {
    std::vector<std::shared_ptr<FriendData>> list;
    for (const auto& [id, record] : parts) {
        // Parts without a record are skipped. The map is walked by part number, so the friends
        // keep that order: of parts 1, 2 and 3, with the player in 2, the list holds 1 and 3.
        if (record && record->userID != ownID) {
            list.push_back(record);
        }
    }
    return list;
}

void PopupFriendList::Assign(std::shared_ptr<FriendData> candidate) {
    MPBehaviourOf::Assign(candidate);
    // This compares pointers, so only the very object that NoFriendData returns stands for no
    // candidate. An empty record made elsewhere would be offered as a friend.
    const bool hasCandidate = candidate != FriendData::NoFriendData();
    TooManyFriendsGroup->SetActive(hasCandidate);
    if (hasCandidate) {
        NamePlate::SpawnInto(*this, *this, NewFriendParent,
                             {.plateName = candidate->plate,
                              .userID = candidate->userID,
                              .text = candidate->name,
                              .onlyWhenVisible = true});
    }

    // The drawing that a finished fetch asks for must not start the next one, or the list is fetched without end.
    if (!drawingFetched) {
        UpdateFriends();
    }

    const GamePlayer& player = *Game::gamePlayer;
    // UpdateFriends must have run by now, since it raises `loading`. The notice about having no
    // friends waits for the fetch, because until then an empty list may only mean that nothing has
    // arrived.
    LoadingObject->SetActive(loading);
    NoFriendsYet->SetActive(player.FriendList.empty() && !loading);
    ScrollObject->SetActive(!loading || hasCandidate);
    AssignSubArray(player.FriendList, friends);

    const int cap = Game::settings().GetMaxFriendCount();
    SetText(TitleText,
            fmt::format("{} {}/{}", Game::localization->Get(EKey::FRIENDLIST), player.FriendList.size(), cap));
}

void PopupFriendList::UpdateFriends() {
    // One fetch at a time: each drawing of the popup calls this, and so do an accepted upload and
    // an opened invitation.
    if (mrm && mrm->IsActive()) {
        return;
    }
    if (!Game::gamePlayer || !Singleton<MVNetwork>::Instance()) {
        return;
    }

    loading = true;
    const auto creator = [](GameMessage& message, const GameMessage::PartIds& missing) {
        return message.GetFriends(missing);
    };
    const auto processor = [](ByteView reply) {
        const FriendReply read = GameMessage::FriendDataUpdate(reply);
        auto record = std::make_shared<FriendData>(FriendData{
            .userID = read.otherID, .name = read.name, .plate = read.plate, .leagueScore = read.leagueScore});
        // A time of zero leaves ActiveTime at its default. Any other is scaled by 1000 for
        // FromTimestamp, so 5 is passed as 5000.
        if (read.activeTime != 0) {
            record->ActiveTime = LHelp::FromTimestamp(read.activeTime * 1000, /*localTime=*/false).ToBinary();
        }
        return MRMCid<FriendData>{read.partId, read.partCount, std::move(record)};
    };
    // The fetch may end after the lobby has gone, so it holds the popup by handle.
    const Ref<PopupFriendList> self = *this;
    // The callback has to know its own request, which exists only once Start has returned, so it
    // gets a box that is filled afterwards. The pointer in the box is weak, so that the request
    // does not keep itself alive through its own callback.
    auto request = std::make_shared<std::weak_ptr<Request>>();
    const auto finished = [self, request] { FinishFetch(self, request->lock()); };
    mrm = Request::Start(GameMessage::Type::FriendDataUpdate, creator, processor, finished);
    *request = mrm;
}

void PopupFriendList::FetchAfresh() {
    // A fetch that went out before a change would bring the old list.
    if (const std::shared_ptr<Request> stale = std::exchange(mrm, nullptr)) {
        stale->Cancel();
    }
    loading = false;
}

void PopupFriendList::FinishFetch(Ref<PopupFriendList> self, std::shared_ptr<Request> request) {
    // Null once the popup is gone; the profile is updated even then, and only the drawing is left
    // out.
    PopupFriendList* list = self.Get();
    if (list) {
        // A fetch that FetchAfresh dropped brings a list from before the change.
        if (list->mrm != request) {
            return;
        }
        // Both are cleared before the redraw below, which reads `loading` to decide between the
        // loading sign and the list.
        list->mrm = nullptr;
        list->loading = false;
    }

    // The list is the player's, whether or not anyone still shows it.
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!request || !player) {
        return;
    }
    // An entirely empty result, without even the player's own record that FriendsOf would strip,
    // prompts an upload of that record. The friend list is emptied all the same.
    if (request->resultMap.empty()) {
        UpdateOwnData();
    }
    player->FriendList = FriendsOf(request->resultMap, player->CloudKitID);
    NotifyChange(player);

    if (list) {
        // The flag is up only around this drawing, so the next ordinary Assign fetches again.
        list->drawingFetched = true;
        list->ReAssign();
        list->drawingFetched = false;
    }
}

Routine PopupFriendList::UpdateFriendsCo() {
    UpdateFriends();
    // Ends at once when no fetch could be started, and also when FetchAfresh drops the one it
    // waits for.
    while (mrm && mrm->IsActive()) {
        co_await NextFrame();
    }
}

void PopupFriendList::AddFriend() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const std::shared_ptr<FriendData> candidate = AssignedTo();
    if (!player || !candidate) {
        return;
    }
    // The candidate can be taken only after the list has dropped below the cap, so this check is
    // made again at each press.
    if (std::ssize(player->FriendList) >= Game::settings().GetMaxFriendCount()) {
        ToastSystem::Show(EKey::FRIENDLISTFULL);
        return;
    }

    LoadingObject->SetActive(true);
    TooManyFriendsGroup->SetActive(false);
    if (!Singleton<MVNetwork>::Instance()) {
        return;
    }
    // The popup may be gone when the reply comes, so the handler looks it up again and holds only
    // the candidate.
    const auto handler = [candidate](ByteView reply) {
        const bool added = GameMessage::SimpleStatus(reply) != 0;
        Singleton<PopupFriendList>::DoIfNotNull([&](PopupFriendList& list) {
            if (added && Game::gamePlayer) {
                Game::gamePlayer->FriendIdsAdded.push_back(candidate->AddFriendCode);
                // The fetch is dropped before Assign, whose own UpdateFriends would otherwise find
                // it active and start no new one.
                list.FetchAfresh();
                list.Assign(FriendData::NoFriendData());
            } else {
                // Drawing again brings back the candidate's group, which was hidden when the
                // request went out, so the player can try once more.
                list.ReAssign();
            }
        });
        return true;
    };
    MVNetwork::Send(GameMessage::Create(GameMessage::Type::SimpleStatus, handler)
                        ->FriendDataUpdate({.action = GameMessage::FriendAction::Add, .otherID = candidate->userID}));
}

void PopupFriendList::OnClose() {
    popup.popupSystem->HideAllPopups();
}

// There is one plate here, the candidate's, so the target is ignored.
void PopupFriendList::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    plate = held;
}

Ref<NamePlate> PopupFriendList::GetPlate(Ref<Node> /*target*/) const {
    return plate;
}

}  // namespace vt
