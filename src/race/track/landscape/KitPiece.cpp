/*
 * Turns a list of simple shapes into triangles once, on loading, and copies those into meshes on
 * demand. Each shape becomes a stack of rings, neighbouring rings are skinned into facets, and
 * AddTo writes the facets with a pose and a tint. Scattered pieces are written into a mesh that
 * the caller owns, while models on nodes share two meshes that are built at first use. Loading
 * must therefore come before either use, and later changes to the shapes do not reach the facets.
 */
#include "race/track/landscape/KitPiece.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/material/Material.h"

namespace vt {

VT_ENUM(KitPiece::Shape::Form, Box, Column, Drum, Ball, Roof);
VT_RECORD(KitPiece::Shape, form, at, size, color, taper, rotation, glows, window, light, castsShadow, drawn, count,
          step, turn);
VT_CLASS(KitPiece, Asset, shapes, sway);
VT_CLASS(KitModel, MeshRenderer, piece);

namespace {

using Form = KitPiece::Shape::Form;
using Ring = std::vector<Vec3>;

/// A level polygon, clockwise from above, that is `span` across. `twist` is in sides.
Ring MakeRing(int sides, float height, Vec2 span, float twist = 0.5f) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // Half a side of twist puts a square's corners at 45, 135, 225 and 315 degrees, so its
        // sides run along x and z. With a span of the square root of 2, each corner lies 0.5 from
        // the middle on both axes, which makes a box one unit wide.
        const float radians = 2 * kPi * (static_cast<float>(i) + twist) / static_cast<float>(sides);
        ring.emplace_back(std::sin(radians) * span.x / 2, height, std::cos(radians) * span.y / 2);
    }
    return ring;
}

/// The rings that a shape of unit size is skinned over, from the bottom up.
std::vector<Ring> RingsOf(const KitPiece::Shape& shape) {
    const auto prism = [](int sides, float span, Vec2 top) {
        // The rings without width close the ends. They keep as many corners as their neighbours,
        // all in the middle, so that skinning can pair corners by index.
        return std::vector{MakeRing(sides, 0, Vec2(0)), MakeRing(sides, 0, Vec2(span)), MakeRing(sides, 1, top * span),
                           MakeRing(sides, 1, Vec2(0))};
    };

    constexpr float kSquareDiagonal = std::numbers::sqrt2_v<float>;
    switch (shape.form) {
        case Form::Box:
            return prism(4, kSquareDiagonal, Vec2(shape.taper));
        case Form::Roof:
            return prism(4, kSquareDiagonal, {0, shape.taper});
        case Form::Column:
            return prism(6, 1, Vec2(shape.taper));
        case Form::Drum:
            return prism(12, 1, Vec2(shape.taper));
        case Form::Ball:
            break;
    }
    return {MakeRing(6, 0, Vec2(0.5f), 0), MakeRing(6, 0.38f, Vec2(1.05f), 0.5f), MakeRing(6, 0.8f, Vec2(0.78f), 1),
            MakeRing(6, 1, Vec2(0))};
}

size_t PartOf(const KitPiece::Shape& shape) {
    // A shape with several flags goes to one part only: light comes before glows, and glows before
    // window.
    if (shape.light) {
        return KitPiece::kLightPart;
    }
    if (shape.glows) {
        return KitPiece::kGlowingPart;
    }
    return shape.window ? KitPiece::kWindowPart : 0;
}

}  // namespace

void KitPiece::OnLoaded() {
    for (const Shape& shape : shapes) {
        for (int i = 0; i < shape.count; ++i) {
            const auto copies = static_cast<float>(i);
            // The copies follow a straight line, as the step itself is not turned: with a step of
            // [0, 0, 2] and a turn of 90, the third copy stands 4 metres along z, turned by 180
            // degrees.
            AddFacets(shape, shape.at + shape.step * copies,
                      RotationAbout(kUp, shape.turn * copies) * FromEuler(shape.rotation));
        }
    }
}

void KitPiece::AddFacets(const Shape& shape, Vec3 at, Quat rotation) {
    const auto add = [&](std::array<Vec3, 3> corners, std::array<float, 3> strengths) {
        // Where a ring has shrunk to a point, one of the two triangles on each side has two equal
        // corners and is dropped. The test comes before the size is applied, so that small shapes
        // keep their faces.
        if (Approximately(corners[0], corners[1]) || Approximately(corners[1], corners[2])) {
            return;
        }
        for (Vec3& corner : corners) {
            corner = at + rotation * (corner * shape.size);
        }
        facets.push_back({corners, shape.color, strengths, PartOf(shape), shape.castsShadow, shape.drawn});
    };
    const auto skin = [&](const Ring& lower, const Ring& upper, float lowerStrength, float upperStrength) {
        for (size_t i = 0; i < lower.size(); ++i) {
            const size_t next = (i + 1) % lower.size();
            add({lower[i], lower[next], upper[i]}, {lowerStrength, lowerStrength, upperStrength});
            add({lower[next], upper[next], upper[i]}, {lowerStrength, upperStrength, upperStrength});
        }
    };

    const std::vector<Ring> rings = RingsOf(shape);
    if (shape.light) {
        // Light that falls on the ground has no edge: the top face alone, in rings from the rim in, each a share of
        // the rim's size that keeps a share of the light, much as (1 - r²)² falls off.
        constexpr std::array<std::pair<float, float>, 3> kFalloff{{{1, 0}, {0.5f, 0.56f}, {0, 1}}};
        // The last ring but one is the rim of the top. Scaling x and z is enough because the ring
        // is still centred on the axis here, and its height stays as it is.
        const auto within = [&rim = rings[rings.size() - 2]](float share) {
            Ring ring = rim;
            for (Vec3& corner : ring) {
                corner.x *= share;
                corner.z *= share;
            }
            return ring;
        };
        for (size_t level = 1; level < kFalloff.size(); ++level) {
            const auto [outer, outerStrength] = kFalloff.at(level - 1);
            const auto [inner, innerStrength] = kFalloff.at(level);
            // A square light takes 12 triangles: 8 from the rim to half its size, and 4 from there
            // to the middle.
            skin(within(outer), within(inner), outerStrength, innerStrength);
        }
        return;
    }

    // Nobody sees the underside of an upright shape.
    for (size_t level = shape.form != Form::Ball && shape.rotation == Vec3(0) ? 2 : 1; level < rings.size(); ++level) {
        skin(rings[level - 1], rings[level], 1, 1);
    }
}

void KitPiece::AddTo(MeshData& mesh, const Mat4& pose, Color tint) const {
    AddTo(mesh, pose, tint, false);
}

void KitPiece::AddTo(MeshData& mesh, const Mat4& pose, Color tint, bool castersOnly) const {
    const auto placed = [&](Vec3 corner) { return Vec3(pose * Vec4(corner, 1)); };
    for (const auto& [corners, color, strengths, part, castsShadow, drawn] : facets) {
        if (castersOnly ? !castsShadow : !drawn) {
            continue;
        }
        const Color face = color.value_or(tint);
        mesh.AddFace({placed(corners[0]), placed(corners[1]), placed(corners[2])}, face, part);
        if (strengths != std::array<float, 3>{1, 1, 1}) {
            // The face's three corners are the last ones in the mesh, so their colours are the
            // last three. An alpha of 0.5 at a strength of 0.56 becomes 0.28.
            const auto first = static_cast<std::ptrdiff_t>(mesh.colors.size() - corners.size());
            std::ranges::transform(strengths, mesh.colors.begin() + first,
                                   [&](float strength) { return face.WithAlpha(face.a * strength); });
        }
        if (sway > 0) {
            // Pieces without sway add no uv2, so the entries up to this face are first filled with
            // zeros. The height is the piece's own, before the pose: a sway of 0.1 gives 0.5 at 5
            // metres.
            mesh.uv2.resize(mesh.positions.size() - corners.size());
            for (const Vec3& corner : corners) {
                mesh.uv2.emplace_back(sway * std::max(corner.y, 0.f), 0);
            }
        }
    }
}

Ref<Mesh> KitPiece::SharedMesh() {
    if (!sharedMesh) {
        sharedMesh = Assets::Create<Mesh>();
        // Shapes without a colour of their own come out white here, as there is no placement to
        // tint them.
        AddTo(sharedMesh->Edit(), Mat4(1), kWhite);
    }
    return sharedMesh;
}

Ref<Mesh> KitPiece::SharedShadowMesh() {
    const auto differs = [](const Shape& shape) { return !shape.castsShadow || !shape.drawn; };
    if (!sharedShadowMesh && std::ranges::any_of(shapes, differs)) {
        sharedShadowMesh = Assets::Create<Mesh>();
        MeshData& shadow = sharedShadowMesh->Edit();
        AddTo(shadow, Mat4(1), kWhite, true);
        // Part by part as the piece, so that each material draws its own shapes.
        shadow.parts.resize(SharedMesh()->Data().parts.size());
    }
    return sharedShadowMesh;
}

void KitModel::OnWake() {
    mesh = piece->SharedMesh();
    shadowMesh = piece->SharedShadowMesh();
    if (materials.empty()) {
        // Listed in the order of the part numbers, because materials and parts are matched by
        // index; the resize then drops those past the mesh's last part. Materials set beforehand
        // are kept as they are.
        materials = {Assets::Load<Material>("scenery"), Assets::Load<Material>("scenery_glow"),
                     Assets::Load<Material>("scenery_window"), Assets::Load<Material>("scenery_light")};
        materials.resize(mesh->Data().parts.size());
    }
}

}  // namespace vt
