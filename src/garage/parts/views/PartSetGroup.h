#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "garage/parts/views/PartSlotItem.h"

namespace vt {

class Text;
struct PartSet;

/// A saved set of parts, as a row of four slots. Drawing a set drops the parts that the player no longer owns.
class PartSetGroup final : public MPBehaviourOf<std::shared_ptr<PartSet>> {
public:
    PartSlotItem::Slots PartSlots;
    Ref<Text> Title;
    OptionalRef<Node> Selected;

    void Assign(std::shared_ptr<PartSet> set) override;
    /// Has the chosen car race with this set, without installing it.
    void OnSelectInCarSelection() const;
    // TODO(garage): OnSelectSlot and Rename, with the PartSetWidget.
};

}  // namespace vt
