/*
 * Shows summed part bonuses as lines of icon, stat name and total, and holds those lines in a
 * section.
 */
#include "garage/parts/views/PartSummaryItem.h"

#include <fmt/format.h>

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(PartSummaryItem, MPBehaviour, Icon, Property, Value);
VT_CLASS(PartModifierSection, MPBehaviour, Offset);

void PartSummaryItem::Assign(PartStatSum sum) {
    MPBehaviourOf::Assign(sum);

    // The bare stat name is the sprite's key, while its text is found under the same name with
    // PartMod_ in front.
    Icon->SetSprite(Game::partMods->Get(sum.Assignment1));
    SetText(Property, Game::localization->Get("PartMod_" + sum.Assignment1));
    SetText(Value, fmt::format("+{}", sum.Assignment2));
}

void PartModifierSection::Assign(std::vector<PartStatSum> sums) {
    // Comes before the move, which gives the sums away.
    MPBehaviourOf::Assign(sums);
    AssignSubArray(std::move(sums), items, Offset);
}

}  // namespace vt
