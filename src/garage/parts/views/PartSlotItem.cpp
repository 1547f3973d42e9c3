/*
 * Sorts parts into a car's slots by the prefix of their ids, binding each tile and then its slot.
 */
#include "garage/parts/views/PartSlotItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/profile/Card.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItem.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(PartSlotItem, MPBehaviour, CanHaveRemoveIcon, Item, EmptyText, RemoveIcon);

void PartSlotItem::Fill(const Slots& slots, const std::vector<std::shared_ptr<PartInstance>>& parts,
                        const std::shared_ptr<Card>& inCard) {
    for (size_t i = 0; i < slots.size(); ++i) {
        // Parts of different kinds may come in any order: an id that begins with Tire goes to slot
        // 3 wherever it stands. A second part of the same kind is passed over, and one without a
        // definition gives way to the next of its kind. No entry may be null.
        const auto part = std::ranges::find_if(parts, [&](const std::shared_ptr<PartInstance>& candidate) {
            return candidate->DefID.starts_with(PartSlotTypes[i]) && candidate->GetDefinition();
        });
        const bool isFilled = part != parts.end();

        PartItem& tile = *slots[i]->Item;
        if (isFilled) {
            // Set ahead of Assign, which draws the tile.
            tile.InCard = inCard;
            tile.Assign(*part);
        } else {
            tile.Unassign();
        }
        slots[i]->Assign(std::string(isFilled ? PartSlotTypes[i] : ""));
        tile.GetNode().SetActive(isFilled);
    }
}

void PartSlotItem::Assign(std::string name) {
    MPBehaviourOf::Assign(name);

    EmptyText->SetActive(name.empty());
    SetActiveIfNeeded(RemoveIcon, name.empty() && CanHaveRemoveIcon && Item->IsAssigned());
}

}  // namespace vt
