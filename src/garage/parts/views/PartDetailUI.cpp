/*
 * Fills the detail view of one part, which must not be null: its tile, its name, the bonuses from
 * its definition, those from enhancing, and the mark for an installed part.
 */
#include "garage/parts/views/PartDetailUI.h"

#include "car/stats/MetaModifier.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/CodeExtensions.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartModifierUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(PartDetailUI, MPBehaviour, Item, Name, Plus, Modifiers, LegendaryModifiers, UsedGroup);

void PartDetailUI::Assign(std::shared_ptr<PartInstance> part) {
    MPBehaviourOf::Assign(part);

    Item->Assign(part);
    SetText(Name, part->GetLocalization());
    const Ref<PartDefinition> definition = part->GetDefinition();
    // A part without a definition passes an empty list, while its name and enhancement bonuses are
    // still drawn.
    AssignSubArrayStatic(definition ? definition->Modifiers : std::vector<Ref<MetaModifier>>(), Modifiers);
    AssignSubArrayStatic(part->GetEMods(), LegendaryModifiers);
    SetActiveIfNeeded(Plus, false);
    SetActiveIfNeeded(UsedGroup, part->IsInstalled());
}

}  // namespace vt
