#pragma once

#include <limits>
#include <vector>

#include "platform/core/math/Types.h"

namespace vt {

/// What a piece of a car is made of.
enum class Finish { Paint, Accent, Glass, Rim, Trim, Rubber, Steel, HeadLamp, TailLamp, Amber, White, Wood };

/// A flat, convex face. From outside, its corners run clockwise.
struct Facet {
    std::vector<Vec3> corners;
    Vec3 normal;
    Finish finish = Finish::Paint;
};

/// A convex shape in a plane.
using Outline = std::vector<Vec2>;

Outline Rectangle(Vec2 from, Vec2 to);
Outline Disc(Vec2 center, float radius, int sides);

/// The direction from which an outline is laid on a surface, and the axes in which that outline is given.
struct Projector {
    Vec3 from;
    Vec3 across;
    Vec3 up;
    float leastFacing = 0;                                ///< faces that are turned further away stay clear
    float beyond = std::numeric_limits<float>::lowest();  ///< and so does all that lies less far along `from`
};

/// A low-polygon model, and the few operations that cars are made with.
class Facets {
public:
    using Ring = std::vector<Vec3>;

    const std::vector<Facet>& All() const { return facets; }

    /// A face without area is left out.
    void Add(Ring clockwiseCorners, Finish finish);
    void AddFacing(Ring corners, Vec3 outwards, Finish finish);
    void Add(const Facets& other, Vec3 offset = {});

    /// The convex solid between two rings of equally many corners.
    void AddSolid(const Ring& one, const Ring& other, Finish finish);
    void AddBox(Vec3 from, Vec3 to, Finish finish);
    /// Pulls an outline of (z, y) points out along x.
    void AddSlab(const Outline& profile, float fromX, float toX, Finish finish);
    void AddRod(Vec3 from, Vec3 to, float radius, Finish finish, int sides = 4);

    /// Adds the part of `surface` that the outline covers, raised by `lift`, so that it follows every crease.
    void Stamp(const Facets& surface, const Projector& projector, const Outline& outline, Finish finish, float lift);

    /// Adds the mirror image, across x = 0, of all that is there.
    void Mirror();

private:
    std::vector<Facet> facets;
};

}  // namespace vt
