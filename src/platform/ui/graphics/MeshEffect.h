#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace vt {

/// Rewrites the triangles of the graphic on its node each time that they are built.
/// Several effects work in the order of the node's components, each on the result of the one before.
class MeshEffect : public Element {
public:
    virtual void Rewrite(FlatMesh& mesh) = 0;

    /// Has the graphic built, and so rewritten, again before it is next drawn.
    void InvalidateMesh() const;

    void OnFieldsChanged() override { InvalidateMesh(); }

protected:
    void OnEnable() override { InvalidateMesh(); }
    void OnDisable() override { InvalidateMesh(); }
};

}  // namespace vt
