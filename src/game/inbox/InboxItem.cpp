/*
 * Fills an inbox row from its message and, on a click, opens the message in a popup and assigns
 * the row again. When SawMessage returns true, the player is announced as changed before that.
 */
#include "game/inbox/InboxItem.h"

#include "framework/localization/Localization.h"
#include "framework/popups/PopupCapability.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "social/InboxMessage.h"
#include "social/PopupInboxMessage.h"

namespace vt {

VT_CLASS(InboxItem, MPBehaviour, Icon, Message, Expiration, IconWithRewards, IconWithoutRewards, Badge);
VT_METHODS(InboxItem, OnClick);

void InboxItem::Assign(std::shared_ptr<InboxMessage> message) {
    MPBehaviourOf::Assign(message);

    Icon->SetSprite(message->Rewards.empty() ? IconWithoutRewards : IconWithRewards);
    Badge->SetActive(message->ShouldBeBadged());
    // The title ends at the first line break. Without one, find returns npos and substr keeps the
    // whole text.
    SetText(Message, message->Message.substr(0, message->Message.find('\n')));

    Expiration->GetNode().SetActive(message->Expire != 0);
    if (message->Expire != 0) {
        const std::string timeLeft = LHelp::FormatTimeLeft(DateTime::FromBinary(message->Expire));
        SetText(Expiration, Format(Game::localization->Get(Localization::EKey::SOEXPIRESIN_0TIME), timeLeft));
    }
}

void InboxItem::OnClick() {
    ShowPopup<PopupInboxMessage>(AssignedTo());
    if (AssignedTo()->SawMessage()) {
        NotifyChange(Game::gamePlayer);
    }
    // Badge and expiry are written only in Assign, so the row needs another pass to show what the
    // click changed.
    ReAssign();
}

}  // namespace vt
