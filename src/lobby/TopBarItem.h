#pragma once

#include "framework/component/MPBehaviourOf.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class Image;
class Text;

/// A counter of the top bar: how much the player holds of the currency that it is bound to.
class TopBarItem : public MPBehaviourOf<UniAmount> {
public:
    Ref<Image> Icon;
    OptionalRef<Text> Count;

    bool blocked = false;  ///< somebody else writes the count

    void Assign(UniAmount amount) override;

    /// Leads to where more can be had.
    void OnClick();
};

}  // namespace vt
