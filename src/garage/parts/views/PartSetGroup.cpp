#include "garage/parts/views/PartSetGroup.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/views/PartSlotItem.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "race/screens/CoreCarSelectionUI.h"

namespace vt {

VT_CLASS(PartSetGroup, MPBehaviour, PartSlots, Title, Selected);
VT_METHODS(PartSetGroup, OnSelectInCarSelection);

void PartSetGroup::Assign(std::shared_ptr<PartSet> set) {
    MPBehaviourOf::Assign(set);
    const GamePlayer& player = *Game::gamePlayer;

    Singleton<CoreCarSelectionUI>::DoIfNotNull(
        [&](CoreCarSelectionUI& selection) { SetActiveIfNeeded(Selected, selection.SelectedPartSet == set); });

    const bool isNew = set->Name.empty() && !Holds(player.PartSets, set);
    SetText(Title, isNew ? Game::localization->Get(Localization::EKey::NEWPARTSET) : set->Name);

    std::erase_if(set->PartIDs, [&](uint32_t id) { return !player.HoldsPart(id); });
    std::vector<std::shared_ptr<PartInstance>> parts;
    std::ranges::transform(set->PartIDs, std::back_inserter(parts),
                           [&](uint32_t id) { return player.GetPartOrPending(id); });
    PartSlotItem::Fill(PartSlots, parts, nullptr);
}

void PartSetGroup::OnSelectInCarSelection() const {
    Singleton<CoreCarSelectionUI>::DoIfNotNull([set = AssignedTo()](CoreCarSelectionUI& selection) {
        selection.Selected->overrideParts = set->PartIDs;
        selection.SelectedPartSet = set;
        selection.BindCar(selection.Selected);
        selection.BindPartSets(Game::gamePlayer);
    });
}

}  // namespace vt
