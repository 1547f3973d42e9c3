/*
 * Builds the basic shapes out of flat four-cornered faces, with AddFace making the vertices and
 * the code here adding matching texture coordinates. Boxes and quads are made of squares. Spheres
 * and cylinders are stacks of bands between two circles about the y axis.
 */
#include "platform/render/mesh/Primitives.h"

#include <cmath>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

constexpr float kRadius = 0.5f;
constexpr int kSides = 16;
constexpr int kSphereBands = 8;

/// A unit square, as seen by somebody to whom these axes point right and up.
void AddSquare(MeshData& mesh, Vec3 center, Vec3 right, Vec3 up) {
    const Vec3 corner = center - (right + up) * kRadius;
    // Bottom left, top left, top right, bottom right: clockwise for the viewer. The coordinates
    // below follow the same order and must be added once for each face, or the list would no
    // longer match the positions.
    mesh.AddFace({corner, corner + up, corner + up + right, corner + right});
    mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
}

void AddBox(MeshData& mesh) {
    for (const Vec3& outward : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // The up axis must not be parallel to the outward one, or the cross product for the right
        // axis would be zero.
        const Vec3 up = outward.y == 0 ? kUp : kForward;
        AddSquare(mesh, outward * kRadius, glm::cross(outward, up), up);
    }
}

Vec3 OnCircle(float turns, float radius, float height) {
    const float radians = turns * 2 * kPi;
    return {std::cos(radians) * radius, height, std::sin(radians) * radius};
}

/// A circle about the y axis.
struct Hoop {
    float radius;
    float height;
};

// Going from low to high makes the faces point outward. A hoop of radius 0 is allowed: one of the
// two triangles then has no area and adds nothing to the normal.
void AddBand(MeshData& mesh, Hoop low, Hoop high) {
    const float lowV = low.height + kRadius;
    const float highV = high.height + kRadius;
    for (int side = 0; side < kSides; ++side) {
        const float from = static_cast<float>(side) / kSides;
        // The last side ends at 1 and not back at 0, so the texture does not run backwards across
        // the seam.
        const float to = static_cast<float>(side + 1) / kSides;
        mesh.AddFace({OnCircle(from, low.radius, low.height), OnCircle(from, high.radius, high.height),
                      OnCircle(to, high.radius, high.height), OnCircle(to, low.radius, low.height)});
        mesh.uv.insert(mesh.uv.end(), {{from, lowV}, {from, highV}, {to, highV}, {to, lowV}});
    }
}

void AddSphere(MeshData& mesh) {
    const auto hoop = [](int index) {
        // Index 0 is the bottom pole, 4 the equator with radius 0.5, and 8 the top pole.
        const float radians = kPi * index / kSphereBands;
        return Hoop{std::sin(radians) * kRadius, -std::cos(radians) * kRadius};
    };
    for (int band = 0; band < kSphereBands; ++band) {
        AddBand(mesh, hoop(band), hoop(band + 1));
    }
}

void AddCylinder(MeshData& mesh) {
    // The caps are flat bands. This one runs from the centre to the rim and so faces down; the
    // last runs from the rim to the centre and faces up.
    AddBand(mesh, {0, -kRadius}, {kRadius, -kRadius});
    AddBand(mesh, {kRadius, -kRadius}, {kRadius, kRadius});
    AddBand(mesh, {kRadius, kRadius}, {0, kRadius});
}

}  // namespace

VT_ENUM(Primitive, Box, Quad, Sphere, Cylinder);

MeshData MakePrimitive(Primitive primitive) {
    MeshData mesh;
    switch (primitive) {
        case Primitive::Box:
            AddBox(mesh);
            break;
        case Primitive::Quad:
            AddSquare(mesh, {}, kRight, kUp);
            break;
        case Primitive::Sphere:
            AddSphere(mesh);
            break;
        case Primitive::Cylinder:
            AddCylinder(mesh);
            break;
    }
    return mesh;
}

}  // namespace vt
