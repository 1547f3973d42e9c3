/*
 * Shows the current player's inbox with the newest message on top. Open binds the popup to the
 * message list inside the profile, and Assign gives the rows a reversed copy of it.
 */
#include "social/PopupInbox.h"

#include <ranges>

#include "game/controller/Game.h"
#include "game/inbox/InboxItem.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "social/InboxMessage.h"

namespace vt {

VT_CLASS(PopupInbox, MPBehaviour, Scroll, singleton, popup);
VT_METHODS(PopupInbox, ScrollChanged);

InboxList PopupInbox::OfCurrentPlayer() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // The result points at the inbox but shares ownership of the whole profile, so it stays valid
    // after the current player changes.
    return player ? InboxList(player, &player->Inbox) : InboxList();
}

void PopupInbox::Open() {
    // Without a player the list is null, and nothing opens.
    if (InboxList list = OfCurrentPlayer()) {
        ShowPopup<PopupInbox>(std::move(list));
    }
}

void PopupInbox::Assign(InboxList list) {
    MPBehaviourOf::Assign(list);
    popup.ShowDelegate = [this] { Scroll->SetVerticalPosition(1); };

    // Messages are appended as they come, so the newest is the last.
    std::vector<std::shared_ptr<InboxMessage>> newestFirst(list->rbegin(), list->rend());
    // Only the copy is reversed; the profile keeps its order, to which new messages are appended.
    AssignSubArray(std::move(newestFirst), Items);
}

void PopupInbox::ScrollChanged(Vec2 position) const {
    // Scrolling is passed on only while the popup's canvas is enabled.
    if (popup.canvas->IsEnabled()) {
        popup.popupSystem->ScrollChanged(position);
    }
}

}  // namespace vt
