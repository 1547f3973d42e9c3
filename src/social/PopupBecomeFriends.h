#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "lobby/IPlateHolder.h"

namespace vt {

struct FriendData;

/// Offers to befriend the player whose invitation link was opened.
class PopupBecomeFriends : public MPBehaviourOf<std::shared_ptr<FriendData>>, public IPlateHolder {
public:
    Ref<Node> PlateParent;
    Ref<Node> LoadingObject;
    bool refreshing = false;

    Singleton<PopupBecomeFriends> singleton;
    PopupCapability<PopupBecomeFriends> popup;

    void Assign(std::shared_ptr<FriendData> invited) override;
    void Accept();
    void OnClose();

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    /// Brings the friend list up to date, which the answer depends on.
    Routine RefreshFriends();
    void AskToAdd(const std::shared_ptr<FriendData>& invited);

    Ref<NamePlate> plate;
};

}  // namespace vt
