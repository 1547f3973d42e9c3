#pragma once

#include <cstdint>
#include <optional>

#include "platform/physics/geometry/TriangleMesh.h"
#include "platform/scene/Ref.h"

namespace vt {

class Mesh;
class Node;

/// Keeps the triangles of a mesh asset ready for queries, and sorts them again only when the mesh or its scale changes.
class MeshCopy {
public:
    /// The mesh as it stands at the node; empty for none, and for a broken one, which is logged.
    /// The result is always at the same address.
    const TriangleMesh& Of(Ref<Mesh> mesh, const Node& node);

private:
    struct Source {
        Ref<Mesh> mesh;
        uint32_t revision = 0;
        Vec3 scale;

        bool operator==(const Source&) const = default;
    };

    Source source;
    std::optional<TriangleMesh> triangles;
};

}  // namespace vt
