/*
 * Turns message templates into inbox messages and handles their first reading. A template's text
 * and expiry are fixed when the copy is made, so the copy no longer depends on the text key. A
 * message without an expiry gets the default one once it is read.
 */
#include "social/InboxMessage.h"

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(InboxMessage, Read, Expire, Key, Message, Rewards, Collected, ID, Code);

namespace {

/// A debug build counts minutes, so that an expiry can be watched.
int64_t ExpiryAfter(DateTime start, int64_t days) {
    const auto count = static_cast<double>(days);
    return (Game::isDebugBuild() ? start.AddMinutes(count) : start.AddDays(count)).ToBinary();
}

}  // namespace

std::shared_ptr<InboxMessage> InboxMessage::MakeInstance() const {
    auto instance = std::make_shared<InboxMessage>(*this);
    if (!Key.empty()) {
        instance->Message = Game::localization->Get(Key);
        instance->Key.clear();
    }
    instance->Read = false;
    instance->Collected = false;
    // A template's 7 becomes the date seven days from now, or seven minutes in a debug build; 0
    // stays 0.
    instance->Expire = Expire != 0 ? ExpiryAfter(Game::SystemNow(), Expire) : 0;
    return instance;
}

bool InboxMessage::SawMessage() {
    // Uncollected rewards keep the message unread, so the default expiry cannot start while they
    // wait.
    if (Read || (!Rewards.empty() && !Collected)) {
        return false;
    }

    Read = true;
    if (Expire == 0) {
        Expire = ExpiryAfter(GamePlayer::Now(), Game::settings().InboxConfig->DefaultExpirationDays);
    }
    return true;
}

}  // namespace vt
