#pragma once

#include "platform/core/math/Types.h"

namespace vt {

/// A box whose edges follow the axes. Its faces count as inside it.
struct Bounds {
    Vec3 center;
    Vec3 halfSize;

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vec3 Min() const { return center - halfSize; }
    Vec3 Max() const { return center + halfSize; }
    Vec3 Size() const { return halfSize * 2.f; }

    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;

    /// The point itself when it is inside.
    Vec3 NearestPoint(Vec3 point) const;

    /// The smallest box around this one once it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;

    Bounds Grown(float margin) const { return {center, halfSize + margin}; }
    /// The smallest box around all the places that this one passes on its way.
    Bounds Swept(Vec3 motion) const { return {center + motion / 2.f, halfSize + glm::abs(motion) / 2.f}; }

    /// Grows just enough. Start from the first point or box: a default Bounds already holds the origin.
    void Enclose(Vec3 point);
    void Enclose(const Bounds& other);

    bool operator==(const Bounds&) const = default;
};

}  // namespace vt
