#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/amounts/UniAmount.h"

namespace vt {

/// A message in the player's inbox, or the template in the settings from which such messages are made.
struct InboxMessage {
    bool Read = false;
    int64_t Expire = 0;   ///< in a template a number of days, in the inbox a stored date; 0 for none
    std::string Key;      ///< a template's text key
    std::string Message;  ///< the first line is the title
    std::vector<UniAmount> Rewards;
    bool Collected = false;
    int32_t ID = 0;    ///< of a message from the staff
    std::string Code;  ///< of a gift, which pays once per profile

    const std::string& GetMessage() const { return Message; }
    /// The player's own copy of a template: unread, in the current language, and with its expiry as a date.
    std::shared_ptr<InboxMessage> MakeInstance() const;
    bool ShouldBeBadged() const { return !Read || (!Rewards.empty() && !Collected); }
    /// Marks the message read and starts its expiry, unless rewards still wait in it. True when that changed it.
    bool SawMessage();
};

}  // namespace vt
