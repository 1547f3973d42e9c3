#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "lobby/IPlateHolder.h"

namespace vt {

class Text;
struct FriendData;

/// Shows the player their own plate, and hands a link that invites a friend to the phone's share sheet.
class PopupSharePlate : public MPBehaviourOf<std::shared_ptr<FriendData>>, public IPlateHolder {
public:
    Ref<Node> PlateParent;
    Ref<Text> CommentText;

    Singleton<PopupSharePlate> singleton;
    PopupCapability<PopupSharePlate> popup;

    /// A new link each time. It is empty until the server has the player's public record, whose upload it then starts.
    static std::string GetMyShareUrl(const std::string& userID);
    /// The inviting account and the share number; ("", 0) for anything but a valid link.
    static std::pair<std::string, int32_t> VerifyUserId(std::string_view url);

    void Assign(std::shared_ptr<FriendData> me) override;
    /// Says that a feature needs a friend, from the next Assign on.
    void SetNeedToAddFriend(bool need) { needToAddFriend = need; }
    void Share();

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    Ref<NamePlate> plate;
    bool needToAddFriend = false;
};

}  // namespace vt
