#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "garage/parts/views/PartSlotItem.h"

namespace vt {

class PartWidget;
struct UserAdditionalData;

/// The four part slots of a card.
class PartSlotsGroup final : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    PartSlotItem::Slots PartSlots;

    /// When set, the parts come from here and not from the player's inventory, as for another player's car.
    std::shared_ptr<UserAdditionalData> Uad;

    void Assign(std::shared_ptr<Card> card) override;
    /// Has a tap on any of the slots' parts open this panel.
    void SetWidget(Ref<PartWidget> panel) const;
};

}  // namespace vt
