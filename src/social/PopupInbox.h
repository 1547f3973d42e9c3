#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class InboxItem;
class ScrollArea;
struct InboxMessage;

using InboxList = std::shared_ptr<std::vector<std::shared_ptr<InboxMessage>>>;

/// The player's messages, newest first.
class PopupInbox : public MPBehaviourOf<InboxList> {
public:
    Ref<ScrollArea> Scroll;
    std::vector<Ref<InboxItem>> Items;

    Singleton<PopupInbox> singleton;
    PopupCapability<PopupInbox> popup;

    /// The current profile's inbox, which keeps the profile alive while a view holds it.
    static InboxList OfCurrentPlayer();
    /// Opens it on the current profile's inbox.
    static void Open();

    void Assign(InboxList list) override;
    void ScrollChanged(Vec2 position) const;
};

}  // namespace vt
