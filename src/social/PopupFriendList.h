#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "lobby/IPlateHolder.h"
#include "online/messages/MultiResponseMessage.h"
#include "social/FriendData.h"
#include "social/OwnPublicProfile.h"

namespace vt {

class FriendItem;
class Text;

/// The player's friends, as the server keeps them. Bound to another player, it also offers that player as a friend,
/// which is how an invitation is taken up while the list is full.
class PopupFriendList : public MPBehaviourOf<std::shared_ptr<FriendData>>,
                        public IPlateHolder,
                        public OwnPublicProfile {
public:
    using Request = MultiResponseMessage<FriendData>;

    Ref<Node> TooManyFriendsGroup;
    Ref<Node> NewFriendParent;
    Ref<Node> NoFriendsYet;
    Ref<Node> LoadingObject;
    Ref<Node> ScrollObject;
    Ref<Text> TitleText;

    std::vector<Ref<FriendItem>> friends;
    std::shared_ptr<Request> mrm;
    bool loading = false;

    Singleton<PopupFriendList> singleton;
    PopupCapability<PopupFriendList> popup;

    /// Opens the plain list.
    static void Open();
    void OnOpen() const { Open(); }
    /// Opens the share popup, which invites a friend by link.
    static void AddMoreFriends(bool need);
    /// The friends that a reply lists, less the player.
    static std::vector<std::shared_ptr<FriendData>> FriendsOf(
        const std::map<int32_t, std::shared_ptr<FriendData>>& parts, const std::string& ownID);

    void Assign(std::shared_ptr<FriendData> candidate) override;
    /// Fetches the list, unless that is under way.
    void UpdateFriends();
    /// Drops a fetch that is under way, so that the next one asks again.
    void FetchAfresh();
    /// Fetches the list, and ends when it is in.
    Routine UpdateFriendsCo();
    void AddFriend();
    void OnAddMoreFriends() { AddMoreFriends(false); }
    void OnClose();

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    static void FinishFetch(Ref<PopupFriendList> self, std::shared_ptr<Request> request);

    Ref<NamePlate> plate;
    bool drawingFetched = false;
};

}  // namespace vt
