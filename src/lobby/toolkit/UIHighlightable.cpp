/*
 * Gives the graphic a private copy of its material while the component is enabled, and puts the
 * original back when it is disabled. Keywords on that copy choose the effect from Type, and
 * Rewrite stores in uv2 where each vertex lies. Children register with their parent as they wake,
 * and the parent then passes its own enabling and disabling on to them.
 */
#include "lobby/toolkit/UIHighlightable.h"

#include "framework/settings/GameSettings.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "game/controller/Game.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/ui/graphics/Graphic.h"

namespace vt {

VT_ENUM(UIHighlightable::HightlightType, ACTION, CURRENCYVERTICAL, CURRENCYHORIZONTAL, ALPHAPULSING);
VT_CLASS(UIHighlightable, MeshEffect, Type, ParentHightlight, ReplacementColorEnabled, ReplacementColor);

namespace {

using enum UIHighlightable::HightlightType;

}  // namespace

void UIHighlightable::RegisterChild(Ref<UIHighlightable> child) {
    AddIfMissing(children, child);
    // SwitchChildren reaches only children that are already registered, so one that wakes later
    // takes the parent's present state here.
    child->SetEnabled(IsEnabled());
}

void UIHighlightable::OnWake() {
    if (ParentHightlight) {
        ParentHightlight->RegisterChild(this);
    }
}

void UIHighlightable::OnEnable() {
    MeshEffect::OnEnable();
    SwitchChildren(true);

    Graphic& graphic = *GetNode().Get<Graphic>();
    // The copy outlives a disabling and is made anew only if the graphic was given another
    // material meanwhile. The comparison relies on OnDisable having put origMaterial back.
    if (!materialInstance || graphic.material != origMaterial) {
        origMaterial = graphic.material;
        Destroy(materialInstance);
        materialInstance = (origMaterial ? origMaterial : Assets::Load<Material>("interface"))->Copy();
    }

    materialInstance->SetKeyword("ACTIONHL", Type == ACTION);
    // Both currency types share one keyword; their direction comes from the axes that Rewrite
    // swaps.
    materialInstance->SetKeyword("CURRENCYHL", Type == CURRENCYVERTICAL || Type == CURRENCYHORIZONTAL);
    materialInstance->SetKeyword("ALPHAPULSING", Type == ALPHAPULSING);
    materialInstance->colors["_HLTint"] = ReplacementColorEnabled ? ReplacementColor : Game::settings().CurrencyHLColor;
    graphic.material = materialInstance;
}

void UIHighlightable::OnDisable() {
    MeshEffect::OnDisable();
    SwitchChildren(false);

    if (const Ref<Graphic> graphic = GetNode().Get<Graphic>()) {
        graphic->material = origMaterial;
    }
}

void UIHighlightable::OnDestroy() {
    Destroy(materialInstance);
}

void UIHighlightable::SwitchChildren(bool on) const {
    for (const Ref<UIHighlightable>& child : children) {
        SafeSetEnabled(child, on);
    }
}

void UIHighlightable::Rewrite(FlatMesh& mesh) {
    const Rect& area = ParentHightlight ? ParentHightlight->GetRect() : GetRect();
    const Vec2 size = ButtonEffect::TransformSize(area);
    // Dividing both axes by the longer side keeps the proportions: in an area of 200 by 50, a
    // place of (100, 25) becomes (0.5, 0.125). The 1 prevents a division by zero in an empty area.
    const float longerSide = std::max({size.x, size.y, 1.0f});
    const Vec2 offset = ButtonEffect::TotalLocalPosition(GetRect()) - ButtonEffect::TotalLocalPosition(area);

    for (FlatVertex& vertex : mesh.vertices) {
        const Vec2 place = (Vec2(vertex.position) + offset) / longerSide;
        vertex.uv2 = Type == CURRENCYVERTICAL ? Vec2(place.y, place.x) : place;
    }
}

}  // namespace vt
