/*
 * Answers how far apart two shapes are, where a moving one lands and at which points they touch.
 * Bullet's GJK detector measures gaps between shapes, and clamping measures them from a point.
 * Casts and sweeps feed those gaps to one stepping loop. Contacts come from the present overlap
 * or, failing that, from the place a sweep finds. Normals point from the target towards whatever
 * approaches it, and a gap below zero is an overlap.
 */
#include "platform/physics/geometry/Convex.h"

#include <algorithm>
#include <span>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/core/FunctionRef.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/geometry/BulletTypes.h"

namespace vt {
namespace {

/// Bullet measures an overlap quickly only while it stays within the rounding of a shape, so boxes get a little.
constexpr float kBoxRoundingMetres = 0.02f;
constexpr float kArrivedMetres = 1e-3f;
constexpr int kMostAdvances = 32;

/// Hands on what a detector finds. Detectors work around `origin`, because floats are coarse at the end of a long road.
class PointSink final : public btDiscreteCollisionDetectorInterface::Result {
public:
    PointSink(Vec3 origin, FunctionRef<void(const ContactPoint&)> take) : origin(origin), take(take) {}

    void setShapeIdentifiersA(int /*part*/, int /*index*/) override {}
    void setShapeIdentifiersB(int /*part*/, int /*index*/) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
        take({origin + FromBullet(point), FromBullet(normal), gap});
    }

private:
    Vec3 origin;
    FunctionRef<void(const ContactPoint&)> take;
};

class RoundedBoxShape final : public btBoxShape {
public:
    explicit RoundedBoxShape(const Convex& convex) : btBoxShape(ToBullet(convex.core)) {
        const float rounding = std::min({kBoxRoundingMetres, convex.core.x, convex.core.y, convex.core.z});
        m_implicitShapeDimensions = ToBullet(convex.core - rounding);
        m_collisionMargin = convex.radius + rounding;
    }
};

void Detect(btDiscreteCollisionDetectorInterface& detector, const RigidPose& pose, const RigidPose& otherPose,
            FunctionRef<void(const ContactPoint&)> take) {
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ToBullet(RigidPose{{}, pose.rotation});
    input.m_transformB = ToBullet(RigidPose{otherPose.position - pose.position, otherPose.rotation});

    PointSink sink(pose.position, take);
    detector.getClosestPoints(input, sink, nullptr);
}

std::optional<ContactPoint> MeasureGap(const Convex& convex, const btConvexShape& other, const RigidPose& otherPose) {
    const RoundedBoxShape shape(convex);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(&shape, &other, &simplex, &depthSolver);

    std::optional<ContactPoint> nearest;
    Detect(detector, convex.pose, otherPose, [&](const ContactPoint& point) { nearest = point; });
    return nearest;
}

// Clamping finds the nearest place in the core, and the radius is added from there. With a half
// size of 1 and a radius of 0.5, a point at 3 on that axis gives a surface point at 1.5 and a gap
// of 1.5. Inside the core the normal is zero and the gap is minus the radius.
ContactPoint GapFromPoint(const Convex& convex, Vec3 point) {
    const Vec3 local = convex.pose.ToLocal(point);
    const Vec3 onCore = glm::clamp(local, -convex.core, convex.core);
    const Vec3 outwards = Normalized(local - onCore);
    return {convex.pose.ToWorld(onCore + outwards * convex.radius), convex.pose.rotation * outwards,
            glm::distance(local, onCore) - convex.radius};
}

/// Goes as far as the plane between the two shapes, again and again, which cannot overshoot a convex target.
std::optional<SurfaceHit> Advance(Vec3 direction, float maxDistance,
                                  FunctionRef<std::optional<ContactPoint>(Vec3 offset)> gapAfter) {
    std::optional<ContactPoint> nearest = gapAfter({});
    float distance = 0;

    // A start at a gap of zero or less takes no step, and running out of steps counts as a miss.
    for (int i = 0; i < kMostAdvances && nearest && nearest->gap > 0; ++i) {
        const Vec3 normal = nearest->normal;
        // How much of the gap one metre of travel removes: a gap of 2 at 0.5 takes 4 metres.
        // Moving along the plane or away from it cannot meet the target, and ruling that out also
        // protects the division.
        const float closing = -glm::dot(direction, normal);
        if (closing <= kNegligibleLength || distance + nearest->gap / closing > maxDistance) {
            break;
        }

        distance += nearest->gap / closing;
        nearest = gapAfter(direction * distance);
        if (nearest && nearest->gap < kArrivedMetres) {
            // A point that lies right on a box has no direction from it.
            return SurfaceHit{distance, nearest->position, nearest->normal != Vec3() ? nearest->normal : normal};
        }
    }
    return std::nullopt;
}

void FindOverlap(const Convex& convex, const Convex& other, std::vector<ContactPoint>& points) {
    // Two plain boxes can yield several points, while other pairs yield the single nearest one.
    if (convex.radius == 0 && other.radius == 0) {
        const RoundedBoxShape box(convex);
        const RoundedBoxShape otherBox(other);
        btBoxBoxDetector detector(&box, &otherBox);
        Detect(detector, convex.pose, other.pose, [&](const ContactPoint& point) { points.push_back(point); });
    } else if (const auto nearest = convex.GapTo(other); nearest && nearest->Touches()) {
        points.push_back(*nearest);
    }
}

}  // namespace

// The absolute axes add up what each half size contributes to a world axis, so the result encloses
// the turned box. After a quarter turn about y, half sizes of (2, 1, 0.5) become (0.5, 1, 2).
Bounds RigidPose::ToWorld(const Bounds& bounds) const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const glm::mat3 spans(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    return {position + axes * bounds.center, spans * bounds.halfSize};
}

Convex Convex::Capsule(Vec3 oneEnd, Vec3 otherEnd, float radius) {
    const Vec3 half = (otherEnd - oneEnd) / 2.f;
    return {{oneEnd + half, RotationFacing(half)}, kForward * glm::length(half), radius};
}

float Convex::ReachAlong(Vec3 direction) const {
    return glm::dot(glm::abs(glm::conjugate(pose.rotation) * direction), core) + radius;
}

Vec3 Convex::FarthestPoint(Vec3 unitDirection) const {
    // An axis at right angles to the direction has sign 0, so straight down from a level box gives
    // the middle of its underside, not a corner.
    return pose.ToWorld(glm::sign(glm::conjugate(pose.rotation) * unitDirection) * core) + unitDirection * radius;
}

Vec3 Convex::ClosestPoint(Vec3 point) const {
    const ContactPoint nearest = GapFromPoint(*this, point);
    return nearest.gap > 0 ? nearest.position : point;
}

std::optional<ContactPoint> Convex::GapTo(const Convex& other) const {
    return MeasureGap(*this, RoundedBoxShape(other), other.pose);
}

std::optional<ContactPoint> Convex::GapTo(const TriangleCorners& other) const {
    const Vec3 origin = pose.position;
    // Corners are taken relative to the shape's centre, which keeps float precision far from the
    // world's origin.
    btTriangleShape triangle(ToBullet(other[0] - origin), ToBullet(other[1] - origin), ToBullet(other[2] - origin));
    // Bullet's default margin would thicken the triangle.
    triangle.setMargin(0);
    return MeasureGap(*this, triangle, {origin});
}

std::optional<SurfaceHit> Convex::HitBy(const Ray& ray, float maxDistance) const {
    return Advance(ray.direction, maxDistance,
                   [&](Vec3 offset) { return std::optional(GapFromPoint(*this, ray.origin + offset)); });
}

std::optional<SurfaceHit> Convex::SweepTo(const Convex& other, Vec3 direction, float maxDistance) const {
    return Advance(direction, maxDistance, [&](Vec3 offset) { return MovedBy(offset).GapTo(other); });
}

std::optional<SurfaceHit> Convex::SweepTo(const TriangleCorners& other, Vec3 direction, float maxDistance) const {
    return Advance(direction, maxDistance, [&](Vec3 offset) { return MovedBy(offset).GapTo(other); });
}

void Convex::FindContacts(const Convex& other, Vec3 motion, std::vector<ContactPoint>& points) const {
    const size_t first = points.size();
    FindOverlap(*this, other, points);

    const Vec3 direction = Normalized(motion);
    if (points.size() > first || direction == Vec3()) {
        return;
    }

    // The points are found where the two will meet, and then brought back to where this shape is now.
    if (const auto hit = SweepTo(other, direction, glm::length(motion))) {
        // Goes a little deeper than the first touch, because the box detector reports nothing
        // until the boxes overlap.
        const Vec3 ahead = direction * hit->distance - hit->normal * ContactPoint::kTouchMetres;
        FindOverlap(MovedBy(ahead), other, points);
        for (ContactPoint& point : std::span(points).subspan(first)) {
            // `ahead` runs against the normal, so this widens the gap: -0.01 found after moving 2
            // metres straight at the surface becomes 1.99. The part along the surface is taken off
            // the position instead.
            point.gap -= glm::dot(ahead, point.normal);
            point.position -= ProjectOnPlane(ahead, point.normal);
        }
    }
}

}  // namespace vt
