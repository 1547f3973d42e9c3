/*
 * Decides whether a renderer reaches a draw list and which material each slot shows. It is
 * registered with Graphics from OnEnable to OnDisable. The camera and shadow passes both end in
 * DrawIfSeen, which tests the layer, then the bounds, and then calls the subclass.
 */
#include "platform/render/scene/Renderer.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_ENUM(CastShadows, Off, On, Only);
VT_CLASS(Renderer, Component, materials, castShadows, receiveShadows, sortOrder);

Ref<Material> Renderer::MaterialAt(size_t slot) const {
    if (slot >= materials.size()) {
        return {};
    }
    // The copy counts only while its source is still in the slot, so another material shows at
    // once, and putting the first one back brings its copy back.
    const bool hasCopy = slot < ownCopies.size() && ownCopies[slot].source == materials[slot] && ownCopies[slot].copy;
    return hasCopy ? ownCopies[slot].copy : materials[slot];
}

Ref<Material> Renderer::OwnMaterial(size_t slot) {
    const Ref<Material> shared = materials.at(slot);
    ownCopies.resize(std::max(ownCopies.size(), materials.size()));

    OwnCopy& own = ownCopies[slot];
    // A copy that was itself put into the slot is used as it is, not copied again.
    if (!own.copy || (shared != own.source && shared != own.copy)) {
        own = {shared, shared->Copy()};
        madeMaterials.push_back(own.copy);
    }
    return own.copy;
}

void Renderer::TakeLookOf(const Renderer& other) {
    materials = other.materials;
    castShadows = other.castShadows;
    receiveShadows = other.receiveShadows;
}

void Renderer::OnEnable() {
    Graphics::Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Remove(*this);
}

void Renderer::OnDestroy() {
    // ownCopies keeps only the latest copy of each slot, so the full list is needed here.
    for (const Ref<Material>& material : madeMaterials) {
        DestroyNow(material);
    }
}

void Renderer::DrawInCamera(DrawList& list) {
    if (castShadows != CastShadows::Only) {
        DrawIfSeen(list, false);
    }
}

void Renderer::DrawShadow(DrawList& list) {
    if (castShadows != CastShadows::Off) {
        DrawIfSeen(list, true);
    }
}

void Renderer::DrawIfSeen(DrawList& list, bool asShadow) {
    // The layer is tested first because bounds can be costly: SkinnedMeshRenderer bakes its mesh
    // for them.
    if (!list.Sees(GetNode().Layer())) {
        return;
    }
    Guard([&] {
        if (const Bounds bounds = WorldBounds(); list.Sees(bounds)) {
            const Placement placement{GetNode().LocalToWorld(), bounds.center, sortOrder,
                                      receiveShadows && list.MayBeShaded(bounds)};
            asShadow ? DrawAsShadow(list, placement) : Draw(list, placement);
        }
    });
}

}  // namespace vt
