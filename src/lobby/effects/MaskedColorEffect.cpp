/*
 * Draws a label as two cut copies: its own colours to the right of the bar's filled end, and the
 * second colour along the filled part. Rewrite builds both and notes the mask's box and position.
 * OnFrame compares the mask with those notes and asks for a new mesh when they differ, if watching
 * is on.
 */
#include "lobby/effects/MaskedColorEffect.h"

#include <span>

#include "lobby/toolkit/SimpleColor.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"

namespace vt {
namespace {

constexpr size_t kCorners = 3;

/// How the texture coordinates change with each unit to the right. A triangle without area has no such rate.
Vec2 UvPerUnit(std::span<const FlatVertex> triangle) {
    // Solves for the rate from two sides. Corners (0,0), (10,0), (0,10) with u of 0, 1, 0 give (1
    // * 10 - 0 * 0) / 100, so u grows by 0.1 per unit.
    const Vec2 first(triangle[1].position - triangle[0].position);
    const Vec2 second(triangle[2].position - triangle[0].position);
    const float twiceArea = first.x * second.y - first.y * second.x;
    if (twiceArea == 0) {
        return {};
    }
    return ((triangle[1].uv - triangle[0].uv) * second.y - (triangle[2].uv - triangle[0].uv) * first.y) / twiceArea;
}

/// Pulls the corners in between two edges. The texture stays where it is, so letters are cut and not squeezed.
void CutTo(std::span<FlatVertex> corners, float left, float right) {
    for (size_t start = 0; start < corners.size(); start += kCorners) {
        const std::span<FlatVertex> triangle = corners.subspan(start, kCorners);
        const Vec2 uvPerUnit = UvPerUnit(triangle);
        for (FlatVertex& corner : triangle) {
            // A triangle wholly outside collapses onto the edge and covers nothing. With a rate of
            // 0.1, a corner pulled from 10 to 6 loses 0.4 of u.
            const float x = Clamp(corner.position.x, left, right);
            corner.uv += uvPerUnit * (x - corner.position.x);
            corner.position.x = x;
        }
    }
}

}  // namespace

VT_CLASS(MaskedColorEffect, MeshEffect, mask, FillSourceMask, maskScale, maskedColor, UpdateWhenMaskMoved);

void MaskedColorEffect::OnWake() {
    canvas = GetNode().GetInParents<Canvas>();
}

void MaskedColorEffect::OnFrame() {
    const bool isWatching = UpdateWhenMaskMoved && mask && canvas && canvas->IsEnabled();
    if (isWatching && (FilledBox() != prevMaskRect || mask->GetNode().Position() != prevMaskPosition)) {
        Ping();
    }
}

void MaskedColorEffect::Rewrite(FlatMesh& mesh) {
    if (!mask || !maskedColor) {
        return;
    }

    prevMaskRect = FilledBox();
    prevMaskPosition = mask->GetNode().Position();
    const Vec2 size = prevMaskRect.Size() * maskScale;
    // A scale of 2 spreads evenly about the box: a height of 20 becomes 40 and starts 10 lower. A
    // scale of 1 shifts nothing.
    const Vec2 corner = prevMaskRect.min - size * (maskScale - 1.f) / 4.f;
    const float left = ToOwnX(corner);
    const float right = ToOwnX(corner + size);

    // CutTo steps through three vertices at a time, so shared corners must be written out per
    // triangle first.
    std::vector<FlatVertex> corners = mesh.Triangles();
    std::vector<FlatVertex> recoloured = corners;
    for (FlatVertex& vertex : recoloured) {
        vertex.color = maskedColor->color.ToBytes();
    }
    CutTo(corners, right, kInfinity);
    CutTo(recoloured, left, right);

    corners.insert(corners.end(), recoloured.begin(), recoloured.end());
    mesh.SetTriangles(std::move(corners));
}

Box2 MaskedColorEffect::FilledBox() const {
    const float filled = FillSourceMask ? FillSourceMask->FillAmount() : 1;
    return Box2::FromSize(mask->Box().min, {mask->Width() * filled, mask->Height()});
}

float MaskedColorEffect::ToOwnX(Vec2 pointOfMask) const {
    return GetNode().PointToLocal(mask->GetNode().PointToWorld(Vec3(pointOfMask, 0))).x;
}

}  // namespace vt
