#pragma once

#include <span>
#include <vector>

#include "platform/core/math/Types.h"

namespace vt {

/// A smooth path through points, as a uniform Catmull-Rom spline. When the first and last points coincide the path is
/// a loop, and is smooth across the join too.
class CatmullRom {
public:
    CatmullRom() = default;
    /// With one point the path stays there; with none, at the origin.
    explicit CatmullRom(std::span<const Vec3> points);

    bool IsEmpty() const { return controls.empty(); }

    /// Each section takes an equal share of `t` whatever its length: point k of n lies at k / (n - 1).
    /// Beyond 0 and 1 the end sections carry on.
    Vec3 PointAt(float t) const;

    /// Walks the whole path in short chords, so keep the result.
    float MeasureLength() const;

private:
    /// The points, with one more at each end that sets the path's direction there.
    std::vector<Vec3> controls;
};

}  // namespace vt
