#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/math/Bounds.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/render/mesh/Primitives.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// Triangles that renderers and colliders share. Content names one ("box", "quad", "sphere", "cylinder") or spells
/// it out; code makes one with `Assets::Create<Mesh>(data)`, and may change it every frame.
class Mesh : public Asset {
public:
    static constexpr std::string_view kContentFolder = "meshes";

    Mesh() = default;
    explicit Mesh(MeshData data) : data(std::move(data)) {}

    const MeshData& Data() const { return data; }
    /// Marks the mesh as changed. Call it again for each later change, rather than keeping the reference.
    MeshData& Edit();
    /// Grows with every Edit.
    uint32_t Revision() const { return revision; }

    /// The box around the positions, unless one has been set.
    Bounds LocalBounds() const;
    /// Spares a mesh that often changes from being measured each time.
    void SetLocalBounds(const Bounds& bounds) { fixedBounds = bounds; }

    /// For a mesh that never changes and whose vertices nothing but drawing reads: once a Window's device has the
    /// vertices, it holds the only copy, and Data() keeps just the triangles. Such a mesh must not outlive the Window.
    void LeaveToDevice() { leavesToDevice = true; }
    bool LeavesToDevice() const { return leavesToDevice; }
    /// For the graphics context, once the device has the vertices.
    void ForgetVertices();

    void OnLoaded() override;

private:
    VT_DESCRIBED;

    std::optional<Primitive> primitive;
    MeshData data;
    uint32_t revision = 1;
    bool leavesToDevice = false;
    std::optional<Bounds> fixedBounds;
    mutable std::optional<Bounds> measuredBounds;
};

}  // namespace vt
