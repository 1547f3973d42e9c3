/*
 * Draws one layer as a row of the list and passes taps on to the livery editor. Assign takes the
 * picture from one of two places: the icon named after a special colour, or else the sticker
 * type's sprite, painted through the PaletteIcon. A layer that matches neither keeps the row's
 * earlier picture. Taps do nothing while no editor exists.
 */
#include "livery/editor/LayerItemUI.h"

#include <algorithm>

#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryInstance.h"
#include "livery/LiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(LayerItemUI, MPBehaviour, Icon, BG, HiddenIcon, CurrentBG, NormalBG, SpecialBG, SpecialIcons, PaletteMaterial);
VT_METHODS(LayerItemUI, OnClick);

void LayerItemUI::Assign(std::shared_ptr<LiveryInstance> layer) {
    MPBehaviourOf::Assign(layer);
    // A sticker's id names no special colour, so it finds no icon here.
    const Ref<Sprite> specialIcon = SpecialIcons->Get(EnumName(static_cast<LiverySpecialID>(layer->ID)));
    if (specialIcon) {
        Icon->SetSprite(specialIcon);
        // Clears the material and tint that a sticker shown earlier in this row may have left on
        // the image.
        Icon->material = {};
        Icon->SetColor(kWhite);
    } else if (const auto type = Game::settings().LiveryConfig->Get(layer->ID)) {
        Icon->SetSprite(type->sprite);
        icon.palette = PaletteMaterial;
        icon.Show(*Icon, *type, layer->t, layer->c);
    }
    // Being active is tested first, so an active special colour gets CurrentBG and not SpecialBG.
    BG->SetColor(layer->isActive ? CurrentBG : specialIcon ? SpecialBG : NormalBG);
    HiddenIcon->SetActive(layer->h);
}

void LayerItemUI::OnDestroy() {
    icon.Release();
    MPBehaviourOf::OnDestroy();
}

void LayerItemUI::OnClick() {
    Select(true);
}

void LayerItemUI::Select(bool blink) {
    const std::shared_ptr<LiveryInstance> layer = AssignedTo();
    Singleton<PopupLiveryEditor>::DoIfNotNull([&](PopupLiveryEditor& editor) { editor.SelectLayer(layer, blink); });
}

}  // namespace vt
