/*
 * Splits the renderer's material into a dark pass and an additive copy, then gives the copy the
 * car's box. Apply runs whenever the component is enabled and makes the passes only the first
 * time; later calls just send the box again. The copy is made here, so it is destroyed with the
 * component.
 */
#include "rendering/CarToRoadEffects.h"

#include <cmath>

#include "platform/core/reflect/Describe.h"
#include "platform/physics/ConvexColliders.h"
#include "platform/render/Screen.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Scene.h"

namespace vt {
namespace {

constexpr float kReferenceScreenPixels = 1334;

void SetPass(Material& material, Blend blend, float depthOffset) {
    material.SetKeyword("_MODE_BLEND", blend == Blend::Alpha);
    material.SetKeyword("_MODE_REFLECT", blend == Blend::Additive);
    material.blend = blend;
    material.depthOffset = depthOffset;
}

}  // namespace

VT_CLASS(CarToRoadEffects, Component, DefaultOffset, DisabledAddition);

// Before the first successful Apply there is no reflection, and a tint given then is not kept.
void CarToRoadEffects::SetParams(Color color) const {
    if (reflection) {
        reflection->colors["_Params"] = color;
    }
}

void CarToRoadEffects::Apply() {
    const Ref<BoxCollider> box = GetNode().Get<BoxCollider>();
    const Ref<Renderer> renderer = GetNode().Get<Renderer>();
    if (!box || !renderer) {
        return;
    }
    if (!reflection) {
        MakePasses(*renderer);
    }

    // Bounds takes half sizes: a box 4 long around 0 reaches from -2 to 2.
    const Bounds bounds{box->Center(), box->Size() / 2.f};
    reflection->vectors["_BBoxMin"] = Vec4(bounds.Min(), 0);
    reflection->vectors["_BBoxMax"] = Vec4(bounds.Max(), 0);
    reflection->vectors["_BBoxPos"] = Vec4(bounds.center, 0);
    reflection->vectors["_BBoxSize"] = Vec4(bounds.Size(), 0);
    if (DisabledAddition) {
        reflection->colors["_AdditiveColor"] = kBlack;
    }
}

void CarToRoadEffects::OnDestroy() {
    Destroy(reflection);
}

void CarToRoadEffects::MakePasses(Renderer& renderer) {
    // The offset grows with the root of the screen height: -9 at 1334 pixels becomes -18 at 5336.
    const float depthOffset = DefaultOffset * std::sqrt(Screen::Size().y / kReferenceScreenPixels);
    Material& shade = *renderer.OwnMaterial();
    SetPass(shade, Blend::Alpha, depthOffset);

    reflection = shade.Copy();
    SetPass(*reflection, Blend::Additive, 2 * depthOffset);
    // The next queue place puts the reflection after the shade, so that it adds its light to road
    // that is already darkened.
    reflection->queue = shade.queue + 1;
    renderer.materials = {renderer.materials.front(), reflection};
}

}  // namespace vt
