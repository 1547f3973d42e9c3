/*
 * Holds a scaled copy of a mesh's triangles and answers queries against them. The constructor
 * fills the list of faces and then builds a Bullet tree whose entries are numbers into that list.
 * Queries other than ClosestPoint turn their input into the mesh's space, let the tree propose
 * faces and test these one by one. Places and normals are turned back at the end, while distances
 * and gaps stay as they are, because the pose has no scale. A new pose therefore needs no rebuild.
 */
#include "platform/physics/geometry/TriangleMesh.h"

#include <algorithm>
#include <span>

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/core/FunctionRef.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/geometry/BulletTypes.h"
#include "platform/render/mesh/MeshData.h"

namespace vt {
namespace {

/// Triangles count as larger by this share, so that nothing slips through the seam between two.
constexpr float kSeamOverlap = 1e-4f;

/// Each corner of the shape's core once: eight for a box, two for a capsule and one for a sphere.
void ForEachCorner(const Convex& shape, FunctionRef<void(Vec3)> visit) {
    const auto sides = [](float halfSize) { return halfSize > 0 ? 2 : 1; };
    for (int x = 0; x < sides(shape.core.x); ++x) {
        for (int y = 0; y < sides(shape.core.y); ++y) {
            for (int z = 0; z < sides(shape.core.z); ++z) {
                // Maps 0 and 1 to -1 and 1. An axis without size is visited once, where the factor
                // changes nothing.
                visit(shape.pose.ToWorld(shape.core * (Vec3(x, y, z) * 2.f - 1.f)));
            }
        }
    }
}

}  // namespace

struct TriangleMesh::Face {
    TriangleCorners corners;
    Vec3 normal;
    std::array<Vec2, 3> uv;

    float HeightOf(Vec3 point) const { return glm::dot(point - corners[0], normal); }
    // Height of the shape's lowest part above the plane: a sphere of radius 0.5 centred 2 above it
    // gives 1.5. Below zero, the shape reaches behind the plane.
    float HeightOf(const Convex& shape) const { return HeightOf(shape.pose.position) - shape.ReachAlong(normal); }

    /// Each corner's share in the place that lies under the point. None when that is outside the triangle.
    std::optional<Vec3> SharesUnder(Vec3 point) const {
        // Twice the signed area between the point and the edge opposite a corner. The doubling
        // cancels in the division, and the point's height drops out in the dot product. The middle
        // of the triangle gives a third for each corner; a place beyond an edge gives a negative
        // share.
        const auto areaFacing = [&](int corner) {
            const Vec3 start = corners[(corner + 1) % 3];
            return glm::dot(glm::cross(corners[(corner + 2) % 3] - start, point - start), normal);
        };
        const Vec3 areas(areaFacing(0), areaFacing(1), areaFacing(2));
        const Vec3 shares = areas / (areas.x + areas.y + areas.z);
        return glm::all(glm::greaterThanEqual(shares, Vec3(-kSeamOverlap))) ? std::optional(shares) : std::nullopt;
    }

    std::optional<SurfaceHit> HitBy(const Ray& ray, float maxDistance) const {
        const float closing = -glm::dot(ray.direction, normal);
        const float height = HeightOf(ray.origin);
        // Rays from behind or parallel to the face are rejected before anything is divided. A
        // height of 3 with a closing of 0.5 means a hit after 6 metres.
        if (closing <= 0 || height < 0 || height > closing * maxDistance) {
            return std::nullopt;
        }

        const Vec3 point = ray.PointAt(height / closing);
        const std::optional<Vec3> shares = SharesUnder(point);
        if (!shares) {
            return std::nullopt;
        }
        return SurfaceHit{height / closing, point, normal, uv[0] * shares->x + uv[1] * shares->y + uv[2] * shares->z};
    }

    /// A sweep is dear, and most are ruled out by the triangle's plane and the three that stand on its edges.
    bool MayBeHitBy(const Convex& shape, Vec3 direction, float maxDistance) const {
        // Between `enter` and `leave` the shape reaches behind all planes seen so far. A sphere of
        // radius 0.5 falling from 3 above gets 2.5 to 3.5 from the front and back of the face. An
        // empty stretch rules the face out, but a remaining one does not prove a hit.
        float enter = 0;
        float leave = maxDistance;
        const auto reachesBehind = [&](Vec3 onPlane, Vec3 outwards) {
            const float gap = glm::dot(shape.pose.position - onPlane, outwards) - shape.ReachAlong(outwards);
            const float closing = -glm::dot(direction, outwards);
            if (closing > 0) {
                enter = std::max(enter, gap / closing);
            } else if (closing < 0) {
                leave = std::min(leave, gap / closing);
            }
            return enter <= leave && (closing != 0 || gap <= 0);
        };
        const auto reachesPastEdge = [&](Vec3 from, Vec3 to) {
            return reachesBehind(from, Normalized(glm::cross(to - from, normal)));
        };

        const auto& [a, b, c] = corners;
        return glm::dot(direction, normal) < -kNegligibleLength && reachesBehind(a, normal) &&
               reachesBehind(a, -normal) && reachesPastEdge(a, b) && reachesPastEdge(b, c) && reachesPastEdge(c, a);
    }

    // Every contact pushes along the face's normal. Pushed by the edge of the next triangle, a sliding car would catch.
    void FindContacts(const Convex& shape, Vec3 motion, std::vector<ContactPoint>& points) const {
        const float closing = std::max(-glm::dot(motion, normal), 0.f);
        const float height = HeightOf(shape);
        // A shape whose centre is behind the plane gets no contact from this face.
        if (HeightOf(shape.pose.position) < 0 || height > closing + ContactPoint::kTouchMetres) {
            return;
        }

        const size_t first = points.size();
        ForEachCorner(shape, [&](Vec3 corner) {
            const ContactPoint point{corner - normal * HeightOf(corner), normal, HeightOf(corner) - shape.radius};
            // A touching corner must be over the face now, another one where it will land. With a
            // gap of 0.2 and a motion that closes 0.5, that is after 0.4 of the motion.
            if (point.Touches() ? SharesUnder(corner).has_value()
                                : point.gap < closing && SharesUnder(corner + motion * (point.gap / closing))) {
                points.push_back(point);
            }
        });

        // With no corner on the face, an edge of it may still press into the shape's side.
        if (points.size() == first && height <= ContactPoint::kTouchMetres) {
            if (const auto nearest = shape.GapTo(corners); nearest && nearest->Touches()) {
                // The nearest gap may belong to another normal than the face's, so the shallower
                // depth counts: -0.3 and -0.1 give -0.1.
                points.push_back({nearest->position, normal, std::max(nearest->gap, height)});
            }
        }
    }
};

/// Finds the faces near a place or a path.
class TriangleMesh::Index {
public:
    using Visitor = FunctionRef<void(const Face&)>;

    // Triangles are added in the order of the faces, so the numbers that Bullet reports index
    // `faces`. The box must enclose them all, because the compressed tree stores its nodes
    // relative to it.
    Index(std::span<const Face> faces, const Bounds& box) : faces(faces), box(box) {
        btTriangleMesh triangles;
        for (const Face& face : faces) {
            triangles.addTriangle(ToBullet(face.corners[0]), ToBullet(face.corners[1]), ToBullet(face.corners[2]));
        }
        if (!faces.empty()) {
            tree.build(&triangles, /*useQuantizedAabbCompression=*/true, ToBullet(box.Min()), ToBullet(box.Max()));
        }
    }

    // The compressed boxes are slightly coarse, so visitors must still test the face. Without
    // faces the tree was not built and is not asked.
    void Within(const Bounds& region, Visitor visit) const {
        if (!faces.empty()) {
            Callback callback(faces, visit);
            tree.reportAabbOverlappingNodex(&callback, ToBullet(region.Min()), ToBullet(region.Max()));
        }
    }

    void Along(const Bounds& start, Vec3 direction, float distance, Visitor visit) const {
        // Further on, the path has left the mesh's box behind, so even an infinite distance gives
        // a finite end. With centres 10 apart and half diagonals of the combined box making 3, it
        // stops at 13.
        const float pastEverything =
            glm::distance(start.center, box.center) + glm::length(box.halfSize + start.halfSize);
        const Vec3 end = start.center + direction * std::min(distance, pastEverything);
        if (!faces.empty() && end != start.center) {
            Callback callback(faces, visit);
            const Vec3 halfSize = start.halfSize + ContactPoint::kTouchMetres;
            tree.reportBoxCastOverlappingNodex(&callback, ToBullet(start.center), ToBullet(end), ToBullet(-halfSize),
                                               ToBullet(halfSize));
        }
    }

private:
    struct Callback final : btNodeOverlapCallback {
        Callback(std::span<const Face> faces, Visitor visit) : faces(faces), visit(visit) {}
        void processNode(int /*part*/, int triangle) override { visit(faces[triangle]); }

        std::span<const Face> faces;
        Visitor visit;
    };

    std::span<const Face> faces;
    Bounds box;
    btOptimizedBvh tree;
};

TriangleMesh::TriangleMesh(const MeshData& data, Vec3 scale) {
    // An odd number of negative scales turns the winding over, and reading the corners in reverse
    // restores it. A scale of (-1, 1, 1) needs that, (-1, -1, 1) does not.
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    for (const std::vector<uint32_t>& part : data.parts) {
        // One or two indices left over at the end of a part are ignored.
        for (size_t first = 0; first + 2 < part.size(); first += 3) {
            Face face;
            for (size_t corner = 0; corner < 3; ++corner) {
                const uint32_t vertex = part[first + (isMirrored ? 2 - corner : corner)];
                face.corners[corner] = data.positions[vertex] * scale;
                face.uv[corner] = data.uv.empty() ? Vec2() : data.uv[vertex];
            }

            const auto& [a, b, c] = face.corners;
            face.normal = Normalized(glm::cross(b - a, c - a));
            // A triangle without area has no normal, and SharesUnder would divide by zero.
            if (face.normal != Vec3()) {
                faces.push_back(face);
            }
        }
    }

    const Bounds unscaled = data.Measure();
    localBox = {unscaled.center * scale, unscaled.halfSize * glm::abs(scale)};
    // Comes last, because the index keeps a view of the list, which must not change afterwards.
    index = std::make_unique<Index>(faces, localBox);
}

// Index is incomplete in the header, and unique_ptr needs the whole type to delete it.
TriangleMesh::~TriangleMesh() = default;

Vec3 TriangleMesh::ClosestPoint(Vec3 point) const {
    // Without core or radius the probe is a point. A mesh without faces returns that point
    // unchanged.
    const Convex probe{{pose.ToLocal(point)}};
    ContactPoint nearest{probe.pose.position, {}, kInfinity};
    for (const Face& face : faces) {
        if (const auto found = probe.GapTo(face.corners); found && found->gap < nearest.gap) {
            nearest = *found;
        }
    }
    return pose.ToWorld(nearest.position);
}

bool TriangleMesh::Overlaps(const Convex& shape) const {
    const Convex local = shape.SeenFrom(pose);
    bool overlaps = false;
    // The walk cannot be stopped, so the flag skips the remaining tests after the first overlap.
    // Both sides of a face count here.
    index->Within(local.Box(), [&](const Face& face) {
        if (!overlaps && face.HeightOf(local) <= 0) {
            const std::optional<ContactPoint> nearest = local.GapTo(face.corners);
            overlaps = nearest && nearest->gap <= 0;
        }
    });
    return overlaps;
}

std::optional<SurfaceHit> TriangleMesh::HitBy(const Ray& ray, float maxDistance) const {
    const Ray local{pose.ToLocal(ray.origin), glm::conjugate(pose.rotation) * ray.direction};
    std::optional<SurfaceHit> nearest;
    index->Along({local.origin}, local.direction, maxDistance, [&](const Face& face) {
        // Given the nearest distance so far, a face cannot return a farther hit, so any hit may
        // replace the last.
        if (const auto hit = face.HitBy(local, nearest ? nearest->distance : maxDistance)) {
            nearest = hit;
        }
    });
    return ToWorld(nearest);
}

std::optional<SurfaceHit> TriangleMesh::HitBy(const Convex& shape, Vec3 direction, float maxDistance) const {
    const Convex local = shape.SeenFrom(pose);
    const Vec3 localDirection = glm::conjugate(pose.rotation) * direction;
    std::optional<SurfaceHit> nearest;
    const auto keep = [&](const std::optional<SurfaceHit>& hit) {
        if (hit) {
            nearest = hit;
            // Shortens the search for the faces still to come, and for the whole second pass.
            maxDistance = hit->distance;
        }
    };

    // Landing inside a face takes only a ray from the leading point. That leaves few edges near enough for a sweep.
    index->Along(local.Box(), localDirection, maxDistance, [&](const Face& face) {
        if (glm::dot(localDirection, face.normal) < -kNegligibleLength) {
            keep(face.HitBy({local.FarthestPoint(-face.normal), localDirection}, maxDistance));
        }
    });
    index->Along(local.Box(), localDirection, maxDistance, [&](const Face& face) {
        // A face that could gain no more than kTouchMetres on the nearest hit is not swept, which
        // spares its neighbours in a flat surface.
        if (face.MayBeHitBy(local, localDirection, maxDistance - ContactPoint::kTouchMetres)) {
            keep(local.SweepTo(face.corners, localDirection, maxDistance));
        }
    });
    return ToWorld(nearest);
}

void TriangleMesh::FindContacts(const Convex& shape, Vec3 motion, std::vector<ContactPoint>& points) const {
    const Convex local = shape.SeenFrom(pose);
    const Vec3 localMotion = glm::conjugate(pose.rotation) * motion;
    const size_t first = points.size();
    index->Within(local.Box().Swept(localMotion).Grown(ContactPoint::kTouchMetres),
                  [&](const Face& face) { face.FindContacts(local, localMotion, points); });

    // Points that were in the list before this call are already in world space and stay untouched.
    for (ContactPoint& point : std::span(points).subspan(first)) {
        point = {pose.ToWorld(point.position), pose.rotation * point.normal, point.gap};
    }
}

std::optional<SurfaceHit> TriangleMesh::ToWorld(std::optional<SurfaceHit> hit) const {
    if (hit) {
        hit->point = pose.ToWorld(hit->point);
        hit->normal = pose.rotation * hit->normal;
    }
    return hit;
}

}  // namespace vt
