#pragma once

#include "platform/core/codec/Bytes.h"

namespace vt {

/// Gives a message from a game server to the client as its socket would, lets the frames that process it run, and
/// then reads it with the reader of its type byte and with every handler that takes such a message unasked.
void ReadServerReply(ByteView message);

}  // namespace vt
