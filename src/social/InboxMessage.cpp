#include "social/InboxMessage.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(InboxMessage, Read, Expire, Key, Message, Rewards, Collected, ID, Code);

}  // namespace vt
