/*
 * Draws one chat line either as a bubble on the left or right, or as an invitation when its text
 * holds a friend link. Assign picks the form and switches the other parts off, since a row can be
 * given a new line at any time. SpawnPlate turns the loading signs on and SetPlate turns them off
 * when the plate is handed over. The places in NamePlateParent and the slots in namePlate share
 * one index: 0 left, 1 right, 2 invitation.
 */
#include "social/chat/ChatItem.h"

#include <algorithm>
#include <cmath>

#include "framework/component/MPBehaviour.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "lobby/EmojiedText.h"
#include "lobby/NamePlate.h"
#include "lobby/PopupSharePlate.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutItem.h"
#include "social/chat/ChatData.h"

namespace vt {

VT_CLASS(ChatItem, MPBehaviour, NamePlateParent, ChatText, FirstBG, OtherBG, LayoutGroup, Left, Right, Invitation,
         PlateLoadingObject);
VT_METHODS(ChatItem, OnClick);

namespace {

constexpr size_t kInvitationPlace = 2;
constexpr float kBubbleAlpha = 0.5f;

}  // namespace

void ChatItem::Assign(std::shared_ptr<ChatData> message) {
    MPBehaviourOf::Assign(message);
    if (!message) {
        return;
    }

    LayoutGroup->SetAlign(message->Right ? Anchor::TopRight : Anchor::TopLeft);
    // The text is tested as received, before the word filter could change a link. An empty first
    // part means an ordinary line; OnClick reads the stored result later.
    link = PopupSharePlate::VerifyUserId(message->Message);
    if (!link.first.empty()) {
        SpawnPlate(*message, NamePlateParent[kInvitationPlace]);
        SetActiveIfNeeded(Left, false);
        SetActiveIfNeeded(Right, false);
        SetActiveIfNeeded(Invitation, true);
        return;
    }

    SetActiveIfNeeded(Invitation, false);
    const size_t side = message->Right ? 1 : 0;
    SetActiveIfNeeded(Left, side == 0);
    SetActiveIfNeeded(Right, side == 1);
    SetActiveIfNeeded(FirstBG[side], message->IsFirst);
    SetActiveIfNeeded(OtherBG[side], !message->IsFirst);
    // Bubbles let the page show through.
    FirstBG[side]->SetAlpha(kBubbleAlpha);
    OtherBG[side]->SetAlpha(kBubbleAlpha);

    ShowText(*ChatText[side], Game::ProfanityFilter(message->Message));

    if (message->IsFirst) {
        SpawnPlate(*message, NamePlateParent[side]);
    } else {
        // The row may still hold the plate of the line it showed before, which must not appear
        // beside a later line of a run.
        ClearPlace(NamePlateParent[side]);
    }
}

void ChatItem::ShowText(EmojiedText& text, const std::string& line) {
    // Our own labels draw every script and emoji, and wrap; so the line is set there, in a bubble as wide as the line
    // up to the widest that the text allows.
    text.SetFallbackText(line);
    if (const Ref<LayoutItem> width = text.GetNode().Get<LayoutItem>()) {
        // Rounding up keeps the bubble from being a fraction narrower than its text. A line that
        // needs 83.2 gets 84, and one that needs 500 where TargetWidth is 300 gets 300 and wraps.
        width->SetPreferredWidth(std::min(std::ceil(text.fallback->PreferredWidth()), text.TargetWidth));
    }
}

void ChatItem::SpawnPlate(const ChatData& message, Ref<Node> place) {
    for (const Ref<Node>& loading : PlateLoadingObject) {
        SetActiveIfNeeded(loading, true);
    }
    SetActiveIfNeeded(place, true);
    NamePlate::SpawnInto(this, *this, place,
                         {.plateName = message.NamePlate.Plate,
                          .userID = message.ownerID,
                          .text = message.NamePlate.Name,
                          .onlyWhenVisible = true,
                          .wordFilter = true,
                          .ignoreExpiration = false});
}

void ChatItem::ClearPlace(Ref<Node> place) {
    // Works on a copy of the child list, because destroying a child may change the list during the
    // loop. Children without a plate are only hidden, so they can be used again.
    for (Node* child : std::vector<Node*>(place->Children())) {
        if (child->Get<NamePlate>()) {
            Destroy(*child);
        } else {
            child->SetActive(false);
        }
    }
    // An empty place would leave a gap between the bubbles of a run.
    SetActiveIfNeeded(place, false);
    // Drops the reference to the destroyed plate, so that GetPlate does not hand it out.
    namePlate[PlaceOf(place)] = {};
}

size_t ChatItem::PlaceOf(Ref<Node> target) const {
    for (size_t place = 0; place < NamePlateParent.size(); ++place) {
        if (NamePlateParent[place] == target) {
            return place;
        }
    }
    // A node that is none of the known places counts as the invitation, so namePlate needs a slot
    // at that index.
    return kInvitationPlace;
}

void ChatItem::OnClick() {
    const std::shared_ptr<ChatData> message = AssignedTo();
    // A null line leaves the previous link in place, which is why the line itself is tested too.
    if (!message || link.first.empty()) {
        return;
    }
    // Only the invitation is taken from another player's text: a support code or any other link in it does nothing.
    Game::ProcessFriendLink(message->Message);
}

void ChatItem::SetPlate(Ref<NamePlate> plate, Ref<Node> target) {
    namePlate[PlaceOf(target)] = plate;
    for (const Ref<Node>& loading : PlateLoadingObject) {
        SetActiveIfNeeded(loading, false);
    }
}

Ref<NamePlate> ChatItem::GetPlate(Ref<Node> target) const {
    return namePlate[PlaceOf(target)];
}

}  // namespace vt
