#pragma once

#include <functional>

#include "online/messages/GameMessage.h"
#include "platform/core/FunctionRef.h"

namespace vt {

/// Sends a player's result to a challenge's server, which answers with a message of the same type. `build` fills the
/// request, and `onSent`, if given, sees it once it is queued. Without a profile or a network client nothing happens.
void UploadToChallenge(GameMessage::Type type, FunctionRef<void(GameMessage&)> build,
                       const std::function<void(GameMessage::Ptr)>& onSent, std::function<void(ByteView)> onReply);

}  // namespace vt
