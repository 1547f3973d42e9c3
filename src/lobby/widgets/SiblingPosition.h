#pragma once

#include "platform/scene/Component.h"

namespace vt {

/// Holds its node at a place among its siblings, however many come and go.
class SiblingPosition final : public Component {
public:
    bool AlwaysLast = false;
    bool AlwaysFirst = false;
    int Position = -1;  ///< the place; with AlwaysLast, how many siblings come after it

private:
    void OnFrame() override;

    int WantedIndex() const;
};

}  // namespace vt
