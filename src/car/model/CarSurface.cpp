/*
 * Decides how a finish looks at a point of the car: its colour, its shading by height and its
 * place on the livery texture. Paint is mapped by folding the sides and ends out flat around the
 * deck, while the other finishes each go to a single patch.
 */
#include "car/model/CarSurface.h"

#include <cmath>

#include "livery/LiveryPatches.h"
#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

// The livery editor expects the roof here, and the middles of the nose and the tail this far below and above it.
constexpr Vec2 kRoofUv{0.5f, 0.55f};
constexpr float kRoofToEndUv = 0.35f;
constexpr float kEndMiddleDropMetres = 0.3f;

constexpr float kEndMetres = 0.2f;
constexpr float kUprightFacing = 0.7f;

/// The place of a painted point when the sides and the ends are folded up level with the deck, as x and z.
Vec2 Unfolded(const CarLook& look, const Facet& facet, Vec3 point) {
    // The first corner and the normal decide for the whole face. If each point chose for itself, a
    // face on a border would be torn across the texture.
    const Vec3 corner = facet.corners.front();
    const bool isAtEnd = std::abs(corner.z) > look.length / 2 - kEndMetres;
    if (isAtEnd && std::abs(facet.normal.z) > kUprightFacing) {
        const float drop = (corner.z > 0 ? look.nose : look.tail) - point.y;
        // On the default look, a nose point at a height of 0.38 m is 0.3 m below the edge, so it
        // unfolds to z = 2.1 + 0.3 = 2.4.
        return {point.x, std::copysign(look.length / 2 + drop, corner.z)};
    }

    // The cabin's sides stand above the belt and inside the body's edge. They keep their plain x
    // and z, as folding them out would lay them over the body's sides.
    const bool isCabin = corner.y > look.belt - 0.1f && std::abs(corner.x) < look.width / 2 - 0.1f;
    if (!isCabin && std::abs(facet.normal.x) > kUprightFacing) {
        return {std::copysign(look.width / 2 - 0.08f + look.belt - point.y, facet.normal.x), point.z};
    }
    return {point.x, point.z};
}

}  // namespace

bool TakesLivery(Finish finish) {
    // These finishes must agree with the cases in `LiveryUvAt`: the rest lie on the white patch
    // and keep their own colour when multiplied.
    return finish == Finish::Paint || finish == Finish::Accent || finish == Finish::Glass || finish == Finish::Rim;
}

bool Glows(Finish finish) {
    return finish == Finish::HeadLamp || finish == Finish::TailLamp || finish == Finish::Amber;
}

Color ColorOf(const CarLook& look, Finish finish) {
    switch (finish) {
        case Finish::Paint:
            return look.paint;
        case Finish::Accent:
            return look.accent;
        case Finish::Glass:
            return look.glass;
        case Finish::Rim:
            return look.rim;
        case Finish::Trim:
            return {0.12f, 0.13f, 0.16f};
        case Finish::Rubber:
            return {0.15f, 0.15f, 0.17f};
        case Finish::Steel:
            return {0.76f, 0.8f, 0.85f};
        case Finish::HeadLamp:
            return {1, 0.97f, 0.84f};
        case Finish::TailLamp:
            return {1, 0.16f, 0.14f};
        case Finish::Amber:
            return {1, 0.78f, 0.25f};
        case Finish::White:
            return {0.92f, 0.92f, 0.88f};
        case Finish::Wood:
            return {0.62f, 0.42f, 0.24f};
    }
    return kWhite;
}

float ShadeAt(const CarLook& look, Finish finish, Vec3 point) {
    if (finish == Finish::Glass) {
        return Lerp(0.45f, 1.f, (point.y - look.belt) / (look.roof - look.belt));
    }
    if (finish == Finish::Paint || finish == Finish::Accent) {
        // With the default look, paint at 0.53 m is halfway between the clearance and the belt and
        // keeps 0.87 of its colour.
        return Lerp(0.74f, 1.f, (point.y - look.clearance) / (look.belt - look.clearance));
    }
    return 1;
}

Vec2 LiveryUvAt(const CarLook& look, const Facet& facet, Vec3 point) {
    switch (facet.finish) {
        case Finish::Paint:
            // The subtraction puts the nose at low v. The default nose point at z = 2.4 lands at
            // 0.55 - 0.35 = 0.2.
            return kRoofUv - Unfolded(look, facet, point) * kRoofToEndUv / (look.length / 2 + kEndMiddleDropMetres);
        case Finish::Accent:
            return kSecondaryPatch.Uv();
        case Finish::Glass:
            return kWindowPatch.Uv();
        case Finish::Rim:
            return kRimPatch.Uv();
        default:
            return kWhitePatch.Uv();
    }
}

}  // namespace vt
