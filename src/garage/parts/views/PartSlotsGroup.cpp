/*
 * Shows a card's four slots, filled from the card's installed parts or, when Uad is set, from
 * parts rebuilt out of its ids and level codes.
 */
#include "garage/parts/views/PartSlotsGroup.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/profile/Card.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSlotItem.h"
#include "garage/parts/views/PartWidget.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

std::vector<std::shared_ptr<PartInstance>> PartsOf(const UserAdditionalData& uad) {
    // One code per part, separated by dashes, with a single digit for each level: "12-3" gives the
    // first part levels 1 and 2 and the second part level 3.
    const std::vector<std::string> codes = uad.partEMs.empty() ? std::vector<std::string>() : Split(uad.partEMs, "-");

    std::vector<std::shared_ptr<PartInstance>> parts;
    for (size_t i = 0; i < uad.parts.size(); ++i) {
        const Ref<PartDefinition> definition = PartDefinition::Get(uad.parts[i]);
        if (!definition) {
            // The index still advances past a skipped part, so the later ones keep their own
            // codes.
            continue;
        }

        PartInstance& part = *parts.emplace_back(definition->CreateInstanceNoID());
        if (i < codes.size()) {
            std::ranges::transform(codes[i], std::back_inserter(part.EModLevels.emplace()),
                                   [](char digit) { return digit - '0'; });
        }
    }
    return parts;
}

}  // namespace

VT_CLASS(PartSlotsGroup, MPBehaviour, PartSlots);

void PartSlotsGroup::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);
    // Uad is read here, so it has to be set before the call.
    PartSlotItem::Fill(PartSlots, Uad ? PartsOf(*Uad) : card->GetInstalledParts(), card);
}

void PartSlotsGroup::SetWidget(Ref<PartWidget> panel) const {
    for (const Ref<PartSlotItem>& slot : PartSlots) {
        // Fill leaves Widget alone, so the panel stays set across later assignments.
        slot->Item->Widget = panel;
    }
}

}  // namespace vt
