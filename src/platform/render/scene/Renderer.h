#pragma once

#include <vector>

#include "platform/render/draw/DrawList.h"
#include "platform/scene/Component.h"

namespace vt {

enum class CastShadows { Off, On, Only };

/// The base of components that cameras see. It takes care of layers and culling; a subclass says where it is and adds
/// its meshes or batches to a list. One that overrides OnEnable, OnDisable or OnDestroy calls these too.
class Renderer : public Component, private Drawable {
public:
    /// Shared with whoever else names them.
    std::vector<Ref<Material>> materials;
    CastShadows castShadows = CastShadows::On;  ///< only opaque meshes ever do
    bool receiveShadows = true;
    int sortOrder = 0;  ///< see Placement

    /// What is drawn in a slot: the renderer's own copy if it has one. None past the last slot.
    Ref<Material> MaterialAt(size_t slot = 0) const;
    /// A copy of the shared material that only this renderer uses. It is made once, and goes with the renderer.
    /// Putting another material in the slot sets the copy aside.
    Ref<Material> OwnMaterial(size_t slot = 0);

    /// Takes the materials and the shadow settings of another renderer.
    void TakeLookOf(const Renderer& other);

    virtual Bounds WorldBounds() const = 0;

protected:
    /// Called for each view that may see the bounds. `placement` holds the node's pose, and may be changed.
    virtual void Draw(DrawList& list, Placement placement) = 0;
    /// The same for each shadow map that may hold the bounds.
    virtual void DrawAsShadow(DrawList& list, Placement placement) { Draw(list, placement); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OwnCopy {
        Ref<Material> source;
        Ref<Material> copy;
    };

    void DrawInCamera(DrawList& list) final;
    void DrawShadow(DrawList& list) final;
    void DrawIfSeen(DrawList& list, bool asShadow);

    std::vector<OwnCopy> ownCopies;            ///< by slot
    std::vector<Ref<Material>> madeMaterials;  ///< those set aside too, which may have been put in another slot
};

}  // namespace vt
