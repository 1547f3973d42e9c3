#pragma once

#include "platform/core/math/Color.h"
#include "platform/ui/Element.h"
#include "platform/ui/graphics/FlatMesh.h"

namespace vt {

/// Something that a canvas draws in its node's Rect, and that a touch can land on. A node has one at most.
/// Its mesh is built when it is first drawn, and again only after a change.
class Graphic : public Element {
public:
    bool rayTarget = true;
    OptionalRef<Material> material;  ///< one of its own costs the graphic a draw call
    /// Multiplies the finished mesh. It is for controls to show their state without touching the colour.
    Color tint = kWhite;

    Color GetColor() const { return color; }
    void SetColor(Color value) { ChangeLook(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// A culled graphic is neither drawn nor hit, and keeps its place in layouts.
    bool IsCulled() const { return culled; }
    void SetCulled(bool value) { culled = value; }

    /// Where touches land, in the node's space.
    virtual Box2 HitBox() const { return GetRect().Box(); }

    /// The triangles after every running MeshEffect of the node, for a canvas of this sharpness.
    const FlatMesh& MeshAt(float pixelsPerUnit);
    void InvalidateMesh() { isMeshStale = true; }

    void OnFieldsChanged() override;

protected:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnResized() override { InvalidateMesh(); }

    /// Fills an empty mesh.
    virtual void BuildMesh(FlatMesh& mesh, float pixelsPerUnit) = 0;
    /// Whether something outside the graphic has changed under the mesh that it built.
    virtual bool HasOutdated(const FlatMesh& /*mesh*/) const { return false; }

    /// Sets a field that only the mesh depends on.
    template <class T>
    void ChangeLook(T& field, const std::type_identity_t<T>& value) {
        if (field != value) {
            field = value;
            InvalidateMesh();
        }
    }

    /// Sets a field that the graphic's size may depend on too.
    template <class T>
    void ChangeContent(T& field, const std::type_identity_t<T>& value) {
        if (field != value) {
            field = value;
            OnFieldsChanged();
        }
    }

private:
    VT_DESCRIBED;

    Color color = kWhite;
    bool culled = false;

    FlatMesh builtMesh;
    float builtPixelsPerUnit = 0;
    bool isMeshStale = true;
};

}  // namespace vt
