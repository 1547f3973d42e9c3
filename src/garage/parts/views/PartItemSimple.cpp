/*
 * Draws a part as a rarity background and an icon, both taken from the part's definition each time
 * a part is assigned.
 */
#include "garage/parts/views/PartItemSimple.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/tiles/CardLabels.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(PartItemSimple, MPBehaviour, BG, Icon, BGSprites);

void PartItemSimple::Assign(std::shared_ptr<PartInstance> part) {
    MPBehaviourOf::Assign(part);

    // The part itself must not be null. Without a definition the icon is hidden and no rank is
    // drawn.
    const Ref<PartDefinition> definition = part->GetDefinition();
    SetActiveIfNeeded(Icon, static_cast<bool>(definition));
    if (definition) {
        CardLabels::ShowRank(BG, BGSprites, definition->Rarity);
        Icon->SetSprite(definition->Icon);
    }
}

}  // namespace vt
