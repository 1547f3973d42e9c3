#pragma once

namespace vt {

class Node;

/// A popup of task rows. While a row plays its claim, the popup holds still: drawing it does nothing, and releasing it
/// draws it again.
class BlockablePopup {
public:
    virtual ~BlockablePopup() = default;

    virtual void BlockUI(bool blocked) = 0;

    /// The nearest such popup at or above the node; none when there is none.
    static BlockablePopup* Above(const Node& node);
};

}  // namespace vt
