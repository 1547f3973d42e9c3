#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"

namespace vt {

class EmojiedText;
class Image;
class LayoutGroup;
class NamePlate;
struct ChatData;

/// One line of the chat: a bubble on the left for others and on the right for the player, with the sender's plate
/// over the first of a run; or, for a friend link, a card with the sender's plate that invites a tap.
class ChatItem : public MPBehaviourOf<std::shared_ptr<ChatData>>, public IPlateHolder {
public:
    std::array<Ref<Node>, 3> NamePlateParent;  ///< left bubble, right bubble, invitation
    std::array<Ref<EmojiedText>, 2> ChatText;  ///< left, right
    std::array<Ref<Image>, 2> FirstBG;
    std::array<Ref<Image>, 2> OtherBG;
    Ref<LayoutGroup> LayoutGroup;
    Ref<Node> Left;
    Ref<Node> Right;
    Ref<Node> Invitation;
    std::vector<Ref<Node>> PlateLoadingObject;

    /// The inviting account and share number of a friend link; ("", 0) for any other line.
    std::pair<std::string, int32_t> link;

    void Assign(std::shared_ptr<ChatData> message) override;
    /// A friend link is offered to the player; nothing else in another player's text does anything.
    void OnClick();

    void SetPlate(Ref<NamePlate> plate, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    static void ShowText(EmojiedText& text, const std::string& line);
    void SpawnPlate(const ChatData& message, Ref<Node> place);
    void ClearPlace(Ref<Node> place);
    /// The place's index; the invitation's for a target that is no place.
    size_t PlaceOf(Ref<Node> target) const;

    std::array<Ref<NamePlate>, 3> namePlate;  ///< by place
};

}  // namespace vt
