#pragma once

#include "social/OwnPublicProfile.h"

namespace vt {

// TODO(social): make this the friend list's popup.
class PopupFriendList : public OwnPublicProfile {};

}  // namespace vt
