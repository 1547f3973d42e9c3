#pragma once

#include "framework/component/MPBehaviour.h"

namespace vt {

class Text;

/// A small text on a corner, which other views fill in and show.
class RankBadge : public MPBehaviour {
public:
    Ref<Text> BadgeText;
};

}  // namespace vt
