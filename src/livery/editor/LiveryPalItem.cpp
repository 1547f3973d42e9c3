/*
 * Shows the active sticker painted in one of its palettes, and asks the livery editor to apply
 * that palette when tapped. The tile holds just the palette, so Assign gets the sticker type and
 * the palette's index by way of the editor's active layer. It therefore needs an editor with a
 * sticker active, and otherwise leaves the picture and button as they were.
 */
#include "livery/editor/LiveryPalItem.h"

#include <algorithm>

#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryInstance.h"
#include "livery/LiveryPal.h"
#include "livery/editor/LiveryEditorButton.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(LiveryPalItem, MPBehaviour, Icon, Button, PaletteMaterial);
VT_METHODS(LiveryPalItem, OnClick);

void LiveryPalItem::Assign(Ref<LiveryPal> palette) {
    MPBehaviourOf::Assign(palette);
    Singleton<PopupLiveryEditor>::DoIfNotNull([&](PopupLiveryEditor& editor) {
        const auto active = editor.Editing().Active();
        if (!active || active->isSpecial()) {
            return;
        }
        const auto type = Game::settings().LiveryConfig->Get(active->ID);
        if (!type || !type->palettes) {
            return;
        }
        const auto& palettes = type->palettes->palettes;
        const auto at = std::ranges::find(palettes, palette);
        Icon->SetSprite(type->sprite);
        icon.palette = PaletteMaterial;
        icon.Show(*Icon, *type, static_cast<int32_t>(at - palettes.begin()), palette->DefaultColor);
        // A palette missing from the list yields the list's size as its index. The stored index
        // may lie past the end, so without the first test a missing palette could match it: 3 of
        // three palettes, for example.
        Button->SetActivated(at != palettes.end() && at - palettes.begin() == active->t);
    });
}

void LiveryPalItem::OnClick() {
    if (!IsAssigned()) {
        return;
    }
    const Ref<LiveryPal> palette = AssignedTo();
    Singleton<PopupLiveryEditor>::DoIfNotNull([&](PopupLiveryEditor& editor) { editor.PickPalette(palette); });
}

void LiveryPalItem::OnDestroy() {
    icon.Release();
    MPBehaviourOf::OnDestroy();
}

}  // namespace vt
