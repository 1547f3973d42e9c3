#pragma once

#include <optional>
#include <vector>

#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// The alternatives of one reward, of which one is drawn.
class UniAmountGroup : public Asset {
public:
    std::vector<UniAmount> Group;

    /// None for an empty group.
    std::optional<UniAmount> GetRandom() const;
};

/// Lets a single amount be kept and referred to as an asset.
class UniAmountContainer : public Asset {
public:
    UniAmount Item;
};

}  // namespace vt
