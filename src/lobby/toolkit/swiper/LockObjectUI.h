#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Text;

/// Stands in for a page that the player has not unlocked, and says when it opens.
class LockObjectUI : public Component {
public:
    Ref<Text> LockDesc;

    /// `league` counts from 0.
    void Bind(int league) const;
};

}  // namespace vt
