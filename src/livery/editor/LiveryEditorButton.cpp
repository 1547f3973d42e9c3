/*
 * Changes a button's icon, tint and face sprite from lists set on the component. An icon index out
 * of range, or a face list with fewer than two entries, leaves the look as it was.
 */
#include "livery/editor/LiveryEditorButton.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(LiveryEditorButton, Component, Button, BG, Icon, IconStates, BGStates, BGSprites);

void LiveryEditorButton::SetIcon(int32_t idx) {
    if (Icon && idx >= 0 && idx < std::ssize(IconStates)) {
        Icon->SetSprite(IconStates[idx]);
    }
}

void LiveryEditorButton::SetBG(bool enabled) {
    // Taps are switched even when no tints are given.
    Button->SetInteractable(enabled);
    if (BGStates.size() >= 2) {
        BG->SetColor(BGStates[enabled ? 0 : 1]);
    }
}

void LiveryEditorButton::SetActivated(bool activated) {
    if (BGSprites.size() >= 2) {
        BG->SetSprite(BGSprites[activated ? 0 : 1]);
    }
}

}  // namespace vt
