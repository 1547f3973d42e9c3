#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class ScrollArea;
class Text;
class UniAmountUIGroup;
struct InboxMessage;

/// One message of the inbox, whose rewards are collected here.
class PopupInboxMessage : public MPBehaviourOf<std::shared_ptr<InboxMessage>> {
public:
    Ref<Text> Title;
    Ref<Text> Message;
    Ref<Node> OkButtonGroup;
    Ref<Node> CollectButtonGroup;
    Ref<UniAmountUIGroup> RewardGroup;
    Ref<ScrollArea> Scroll;
    Ref<Node> CollectedGroup;

    Singleton<PopupInboxMessage> singleton;
    PopupCapability<PopupInboxMessage> popup;

    /// The first web address in a text, up to a blank; empty when there is none.
    static std::string FindLink(std::string_view text);

    void Assign(std::shared_ptr<InboxMessage> message) override;
    /// Closes it, collecting the rewards first if there are any to collect.
    void OnClick();
    /// Opens the message's web address in the browser. The button stays in every message, and does nothing in one
    /// without an address.
    void OpenLink();

private:
    void OnShow();
    void OnHide();
};

}  // namespace vt
