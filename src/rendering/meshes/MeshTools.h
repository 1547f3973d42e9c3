#pragma once

#include <optional>

#include "platform/scene/Component.h"

// Aids for building scenes, which work on meshes.
namespace vt {

class Mesh;
class MeshRenderer;

/// Merges the meshes below a node into one, in world space, so that they can be shaded together.
class AOBaker final : public Component {
public:
    Ref<Node> meshes;
    Ref<MeshRenderer> filter;  ///< gets the result

    void Bake() const;
};

/// Bends the normals of its node's mesh towards the middles of their triangles, which makes flat faces look dented.
class NormalSkewer final : public Component {
public:
    using Requires = MeshRenderer;

    float amount = 0.1f;  ///< from 0 to 1

    /// Works on a copy, so that others with the same mesh stay as they are.
    void Skew();

private:
    void OnWake() override { Skew(); }
    void OnDestroy() override;

    Ref<Mesh> ownMesh;
};

/// Measures how thick its node's mesh is behind each vertex, for light that shines through it.
class SSSMeshAnalyzer final : public Component {
public:
    using Requires = MeshRenderer;

    int rays = 2;  ///< to each side of the inward one, both ways

    /// Writes the mesh's tangents: the mean way to the far side, with how much the ways differ as w.
    Ref<Mesh> Analyze() const;

private:
    std::optional<Vec4> MeasureBehind(Vec3 position, Vec3 normal) const;
};

}  // namespace vt
