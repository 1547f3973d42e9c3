/*
 * Fills a row with its text and runs the action of its current config on a click.
 */
#include "framework/popups/SimpleButtonItem.h"

#include "framework/utilities/CodeExtensions.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(SimpleButtonItem, MPBehaviour, ButtonText, BEffect);
VT_METHODS(SimpleButtonItem, OnClick);

void SimpleButtonItem::Assign(SimpleButtonConfig config) {
    MPBehaviourOf::Assign(config);

    BEffect->OnPointerUp();
    SetText(ButtonText, config.text);
}

void SimpleButtonItem::OnClick() {
    // Copies the action, so it outlives a new Assign made while it runs; an empty one does
    // nothing.
    if (const auto action = AssignedTo().action) {
        action();
    }
}

}  // namespace vt
