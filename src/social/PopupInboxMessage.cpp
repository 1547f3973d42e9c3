/*
 * Shows one inbox message, opens the web address in its text and pays out its rewards. Assign
 * fills the view and hooks OnShow and OnHide to the popup. OnHide and a collecting OnClick both
 * call SawMessage on the message. OnHide leaves the message assigned, which lets OnClick hide the
 * popups first and still read the message afterwards.
 */
#include "social/PopupInboxMessage.h"

#include <algorithm>

#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "social/InboxMessage.h"
#include "social/PopupInbox.h"

namespace vt {
namespace {

/// A shorter cut is taken for a blank inside the scheme, and the rest of the text is opened.
constexpr size_t kShortestLink = 6;

}  // namespace

VT_CLASS(PopupInboxMessage, MPBehaviour, Title, Message, OkButtonGroup, CollectButtonGroup, RewardGroup, Scroll,
         CollectedGroup, singleton, popup);
VT_METHODS(PopupInboxMessage, OnClick, OpenLink);

std::string PopupInboxMessage::FindLink(std::string_view text) {
    // The link starts at the address that was found, not at an earlier "http" that is part of a word.
    const size_t start = std::min(text.find("http://"), text.find("https://"));
    // npos is the largest size_t, so the minimum is npos only when neither form occurs.
    if (start == std::string_view::npos) {
        return "";
    }

    const std::string_view link = text.substr(start);
    const size_t end = std::min(link.find_first_of(" \n\t"), link.size());
    return std::string(end >= kShortestLink ? link.substr(0, end) : link);
}

void PopupInboxMessage::Assign(std::shared_ptr<InboxMessage> message) {
    MPBehaviourOf::Assign(message);
    popup.ShowDelegate = [this] { OnShow(); };
    popup.HideDelegate = [this] { OnHide(); };

    const std::string& text = message->Message;
    const size_t lineEnd = text.find('\n');
    // "Hi\nBye" gives the title "Hi" and the body "Bye". Without a line break lineEnd is npos, and
    // title and body both take the whole text.
    SetText(Title, text.substr(0, lineEnd));
    SetText(Message, lineEnd == std::string::npos ? text : text.substr(lineEnd + 1));

    const bool hasRewards = !message->Rewards.empty();
    SetActiveIfNeeded(RewardGroup, hasRewards);
    if (hasRewards) {
        RewardGroup->Assign(message->Rewards);
    }

    const bool canCollect = hasRewards && !message->Collected;
    CollectButtonGroup->SetActive(canCollect);
    OkButtonGroup->SetActive(!canCollect);
    CollectedGroup->SetActive(!canCollect);
}

void PopupInboxMessage::OnShow() {
    Scroll->SetVerticalPosition(1);
    Rect& content = *Scroll->content;
    Layout::RebuildNow(content);
    Layout::RebuildNow(*Scroll->GetNode().Get<Rect>());
    if (Rect* parent = content.Parent()) {
        Layout::RebuildNow(*parent);
    }
    // Set a second time because the rebuilds above can change the heights that the position is
    // measured against.
    Scroll->SetVerticalPosition(1);
}

void PopupInboxMessage::OnHide() {
    // The profile's listeners are told only when SawMessage returns true, so hiding does not
    // always cause a redraw.
    if (const std::shared_ptr<InboxMessage> message = AssignedTo(); message && message->SawMessage()) {
        NotifyChange(Game::gamePlayer);
    }
}

void PopupInboxMessage::OnClick() {
    popup.popupSystem->HideAllPopups();

    // Collected is set before anything is granted, so that a second tap finds nothing to collect.
    const std::shared_ptr<InboxMessage> message = AssignedTo();
    if (message && !message->Rewards.empty() && !message->Collected) {
        message->Collected = true;
        message->SawMessage();
        UniAmount::ExpandAndCollect(message->Rewards);
        NotifyChange(Game::gamePlayer);
    }
    // Runs after a plain close too, so that an existing inbox redraws this message's row in its
    // new state.
    Singleton<PopupInbox>::DoIfNotNull([](PopupInbox& inbox) { inbox.ReAssign(); });
}

void PopupInboxMessage::OpenLink() {
    if (const std::shared_ptr<InboxMessage> message = AssignedTo()) {
        if (const std::string link = FindLink(message->Message); !link.empty()) {
            Device::GetPhone().shell.OpenInBrowser(link);
        }
    }
}

}  // namespace vt
