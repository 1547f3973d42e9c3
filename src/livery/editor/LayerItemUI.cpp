#include "livery/editor/LayerItemUI.h"

#include <algorithm>

#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryInstance.h"
#include "livery/LiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(LayerItemUI, MPBehaviour, Icon, BG, HiddenIcon, CurrentBG, NormalBG, SpecialBG, SpecialIcon, PaletteMaterial);
VT_METHODS(LayerItemUI, OnClick);

void LayerItemUI::Assign(std::shared_ptr<LiveryInstance> layer) {
    MPBehaviourOf::Assign(layer);
    if (layer->isSpecial()) {
        Icon->SetSprite(SpecialIcon);
        Icon->material = {};
        Icon->SetColor(layer->c.WithAlpha(1));
    } else if (const auto type = Game::settings().LiveryConfig->Get(layer->ID)) {
        Icon->SetSprite(type->sprite);
        icon.palette = PaletteMaterial;
        icon.Show(*Icon, *type, layer->t, layer->c);
    }
    BG->SetColor(layer->isActive ? CurrentBG : layer->isSpecial() ? SpecialBG : NormalBG);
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
