/*
 * Shows the parts of a car as a row of small tiles, filled up with placeholders. Assign takes the
 * parts from a card and Bind from a record; both end in Show, which makes the placeholders on its
 * first run and reuses them later. Show then orders the siblings: tiles, spare placeholders,
 * separators.
 */
#include "garage/parts/views/PartsGroup.h"

#include "car/stats/CarConfig.h"
#include "events/CarDataRecord.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "game/profile/Card.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItemSimple.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_CLASS(PartsGroup, MPBehaviour, EmptyTemplate, Lines);

void PartsGroup::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);
    Show(card->GetInstalledParts());
}

void PartsGroup::Bind(const CarDataRecord& record) {
    // A record is not a card, so the group lets go of the one it was bound to before.
    Unassign();

    // A snapshot may come from a newer game, with parts that this one has no picture for.
    std::vector<std::shared_ptr<PartInstance>> parts;
    for (const PartInstanceNonOwned& sent : record.parts) {
        if (std::shared_ptr<PartInstance> part = sent.ToPartInstance(); part->GetDefinition()) {
            parts.push_back(std::move(part));
        }
    }
    Show(std::move(parts));
}

void PartsGroup::MakeEmpties() {
    // The template is itself the first placeholder, so one copy fewer than the slot count is made.
    empties.push_back(EmptyTemplate);
    while (std::ssize(empties) < CarConfig::PartSlotCount) {
        empties.push_back(Instantiate(EmptyTemplate, EmptyTemplate->Parent()));
    }
}

void PartsGroup::Show(std::vector<std::shared_ptr<PartInstance>> parts) {
    if (empties.empty()) {
        MakeEmpties();
    }

    const int count = static_cast<int>(std::min<size_t>(parts.size(), CarConfig::PartSlotCount));
    // Passed without a move, since the tiles' parts are looked up in the same list below.
    AssignSubArray(parts, items, -1, CarConfig::PartSlotCount);
    for (int i = 0; i < CarConfig::PartSlotCount; ++i) {
        empties[i]->SetActive(i >= count);
    }

    // A part without an id belongs to no card of this player, and keeps the place that it came in.
    for (const Ref<PartItemSimple>& item : items) {
        const auto shown = std::ranges::find(parts, item->AssignedTo());
        const int32_t slot = (*shown)->GetSlotIdx();
        // A part without a slot that stands third in the list goes to index 2.
        item->GetNode().SetSiblingIndex(slot >= 0 ? slot : static_cast<int>(shown - parts.begin()));
    }
    for (int i = count; i < CarConfig::PartSlotCount; ++i) {
        SetAsLastSibling(empties[i]);
    }
    // Moved after the placeholders, since later siblings are drawn on top.
    for (const Ref<Node>& line : Lines) {
        SetAsLastSibling(line);
    }
}

}  // namespace vt
