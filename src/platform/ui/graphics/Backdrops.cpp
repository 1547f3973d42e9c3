/*
 * A mesh is replaced by shifted, recoloured copies of itself with the original after them. The
 * shadow asks for one copy, the outline for a ring of them.
 */
#include "platform/ui/graphics/Backdrops.h"

#include <array>

#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

constexpr int kOutlineCopies = 8;

}  // namespace

VT_CLASS(Backdrop, MeshEffect, color);
VT_CLASS(DropShadow, Backdrop, offset);
VT_CLASS(Outline, Backdrop, width);

void Backdrop::SetColor(Color value) {
    color = value;
    InvalidateMesh();
}

void Backdrop::AddCopies(FlatMesh& mesh, std::span<const Vec2> offsets) const {
    // A copy, since the mesh is emptied and refilled from it.
    const FlatMesh original = mesh;
    mesh.Clear();

    for (const Vec2& offset : offsets) {
        mesh.Append(original);
        for (FlatVertex& vertex : std::span(mesh.vertices).last(original.vertices.size())) {
            vertex.position += Vec3(offset, 0);
            // The alphas multiply, so a half-clear vertex under a half-clear colour gives a
            // quarter.
            vertex.color = color.WithAlpha(color.a * Color::FromBytes(vertex.color).a).ToBytes();
        }
    }
    // Comes last, to be drawn over its copies.
    mesh.Append(original);
}

void Outline::Rewrite(FlatMesh& mesh) {
    std::array<Vec2, kOutlineCopies> offsets;
    for (int i = 0; i < kOutlineCopies; ++i) {
        // Steps of 45 degrees; with a width of 2, the second copy is shifted by about (1.41,
        // 1.41).
        const float radians = 2 * kPi * i / kOutlineCopies;
        offsets[i] = Vec2(std::cos(radians), std::sin(radians)) * width;
    }
    AddCopies(mesh, offsets);
}

}  // namespace vt
