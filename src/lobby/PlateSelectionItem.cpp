/*
 * Binds a list row to one plate name and has NamePlate::SpawnInto fill the row's own node with
 * that design. The plate arrives later through SetPlate, so a selection made in the meantime is
 * remembered and shown then.
 */
#include "lobby/PlateSelectionItem.h"

#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "lobby/NamePlate.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(PlateSelectionItem, MPBehaviour, Glow, LoadingObject, NewBadge, Effect);
VT_METHODS(PlateSelectionItem, OnClick);

void PlateSelectionItem::Assign(std::string plateName) {
    MPBehaviourOf::Assign(plateName);
    // A row that is bound again to the design it already holds keeps its plate and its selection.
    if (plate && plate->MappedResource.InstanceName == plateName) {
        return;
    }

    SetActiveIfNeeded(LoadingObject, true);
    // The list may switch a row off, which would end a spawn that ran on the row itself.
    NamePlate::SpawnInto(*this, *Singleton<Game>::Instance(), GetNode(), {.plateName = plateName});
    // Clears the selection left from the previous name, so a new one has to be set after Assign.
    SetSelected(false);
}

void PlateSelectionItem::SetSelected(bool selected) {
    shouldBeSelected = selected;
    const bool isShown = selected && plate;
    Glow->SetEnabled(isShown);
    Effect->SetSelection(isShown);
}

void PlateSelectionItem::OnClick() {
    if (clicked) {
        clicked(*this);
    }
}

void PlateSelectionItem::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    plate = held;
    if (plate) {
        plate->Reportable = false;
    }
    if (LoadingObject) {
        LoadingObject->SetActive(false);
        SetSelected(shouldBeSelected);
    }
}

Ref<NamePlate> PlateSelectionItem::GetPlate(Ref<Node> /*target*/) const {
    return plate;
}

}  // namespace vt
