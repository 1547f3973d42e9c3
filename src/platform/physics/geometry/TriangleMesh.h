#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/geometry/Convex.h"

namespace vt {

struct MeshData;

/// A copy of a mesh's triangles, sorted so that a query looks only at those near it. Casts and contacts see only their
/// fronts. Whatever goes in or comes out is in world space.
class TriangleMesh {
public:
    RigidPose pose;

    /// The data must be sound.
    TriangleMesh(const MeshData& data, Vec3 scale);
    ~TriangleMesh();

    Bounds Box() const { return pose.ToWorld(localBox); }
    /// Looks at every triangle.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Convex& shape) const;

    std::optional<SurfaceHit> HitBy(const Ray& ray, float maxDistance) const;
    /// Passes the triangles that the shape overlaps at the start.
    std::optional<SurfaceHit> HitBy(const Convex& shape, Vec3 direction, float maxDistance) const;

    /// Adds the points where the shape touches the mesh, or will once it has travelled by `motion`.
    void FindContacts(const Convex& shape, Vec3 motion, std::vector<ContactPoint>& points) const;

private:
    struct Face;
    class Index;

    std::optional<SurfaceHit> ToWorld(std::optional<SurfaceHit> hit) const;

    std::vector<Face> faces;
    Bounds localBox;
    std::unique_ptr<Index> index;
};

}  // namespace vt
