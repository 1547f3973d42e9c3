#pragma once

#include "platform/render/texture/Sprite.h"
#include "platform/ui/graphics/FlatMesh.h"

/// The geometry of pictures and panels. Each function adds to a mesh; lengths are interface units.
namespace vt {

struct RoundedBox {
    Box2 box;
    float radius = 0;     ///< stops at half the shorter side
    float softness = 0;   ///< the width of the rim in which the shape fades out
    float thickness = 0;  ///< above 0, only a band of this width inside the edge is covered
};

/// `uv` is spread over the box.
void AddRoundedBox(FlatMesh& mesh, const RoundedBox& shape, const Box2& uv, ColorBytes color);

/// Nine quads, of which the corners keep their size as long as the box has room for them.
void AddSlices(FlatMesh& mesh, const Box2& box, const Sprite& sprite, const Box2& uv, ColorBytes color);

/// Keeps the sector that runs clockwise about `center` for a share of a turn, from an angle clockwise from the top.
void KeepSector(FlatMesh& mesh, Vec2 center, float startDegrees, float share);

/// The largest box of the proportions of `size` inside `box`, held at `pivot`.
Box2 FitInside(const Box2& box, Vec2 size, Vec2 pivot);

}  // namespace vt
