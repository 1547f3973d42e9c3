#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Ray.h"
#include "platform/physics/ContactPoint.h"

namespace vt {

/// A place and a rotation, without scale.
struct RigidPose {
    Vec3 position;
    Quat rotation;

    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
    RigidPose ToLocal(const RigidPose& pose) const {
        return {ToLocal(pose.position), glm::conjugate(rotation) * pose.rotation};
    }
    Bounds ToWorld(const Bounds& bounds) const;
};

using TriangleCorners = std::array<Vec3, 3>;

/// Where a moving point or shape first meets a surface.
struct SurfaceHit {
    float distance = 0;  ///< travelled up to there
    Vec3 point;
    Vec3 normal;
    Vec2 uv;  ///< only where a ray meets a mesh that has texture coordinates
};

/// Everything within `radius` of a box. A box has no radius, a sphere no core, and a capsule's core is a line.
struct Convex {
    RigidPose pose;
    Vec3 core;  ///< half sizes
    float radius = 0;

    static Convex Capsule(Vec3 oneEnd, Vec3 otherEnd, float radius);

    Convex MovedBy(Vec3 offset) const { return {{pose.position + offset, pose.rotation}, core, radius}; }
    Convex SeenFrom(const RigidPose& frame) const { return {frame.ToLocal(pose), core, radius}; }

    Bounds Box() const { return pose.ToWorld(Bounds{{}, core}).Grown(radius); }
    /// How far the shape reaches from its centre along a unit direction.
    float ReachAlong(Vec3 direction) const;
    Vec3 FarthestPoint(Vec3 unitDirection) const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// Where the two are nearest or overlap most, on the other's surface. None when rounding leaves no answer.
    std::optional<ContactPoint> GapTo(const Convex& other) const;
    std::optional<ContactPoint> GapTo(const TriangleCorners& other) const;

    // These three find nothing when they start inside their target.
    std::optional<SurfaceHit> HitBy(const Ray& ray, float maxDistance) const;
    std::optional<SurfaceHit> SweepTo(const Convex& other, Vec3 direction, float maxDistance) const;
    std::optional<SurfaceHit> SweepTo(const TriangleCorners& other, Vec3 direction, float maxDistance) const;

    /// Adds the points where this touches the other, or will once it has travelled by `motion`.
    void FindContacts(const Convex& other, Vec3 motion, std::vector<ContactPoint>& points) const;
};

}  // namespace vt
