/*
 * Builds the mesh of a sprite or a plain panel in passes over one FlatMesh. BuildMesh settles the
 * box and the texture region, adds the body, tints it, adds the border line and last cuts away
 * what the fill amount leaves out. Each pass works on the vertices that are there by then, so the
 * order decides what it touches.
 */
#include "platform/ui/graphics/Image.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Shapes.h"

namespace vt {

VT_ENUM(Image::Fill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);
VT_CLASS(Image, Graphic, sprite, keepAspect, radius, softness, shade, border, borderColor, fill, fillAmount, fillStart);

std::optional<SizeWish> Image::Wish(Dimension dimension) {
    // A sliced sprite suits any size, so like a plain panel it asks for none.
    if (!sprite || IsSliced()) {
        return std::nullopt;
    }
    const float length = sprite->Size()[dimension];
    return SizeWish{.min = length, .preferred = length, .stretches = false};
}

void Image::BuildMesh(FlatMesh& mesh, float pixelsPerUnit) {
    const Rect& rect = GetRect();
    const Box2 box = keepAspect && sprite ? FitInside(rect.Box(), sprite->Size(), rect.Pivot()) : rect.Box();
    if (rect.Box().IsEmpty() || fillAmount <= 0) {
        return;
    }

    const TextureRegion region = RegionFor(box, pixelsPerUnit);
    mesh.texture = region.texture;
    mesh.ink = sprite ? Ink::Picture : Ink::Solid;

    AddBody(mesh, box, region.uv, pixelsPerUnit);
    // Shaded before the border is added, so that the line keeps its own colour. The fill comes
    // last and cuts both.
    ApplyShade(mesh, box);
    if (border > 0 && !sprite) {
        AddRoundedBox(mesh, {box, radius, 1 / pixelsPerUnit, border}, region.uv, borderColor.ToBytes());
    }
    ApplyFill(mesh, box);
}

bool Image::HasOutdated(const FlatMesh& mesh) const {
    // An empty mesh rightly lacks a texture, as BuildMesh returns before it sets one.
    return !mesh.vertices.empty() && !mesh.texture;
}

TextureRegion Image::RegionFor(const Box2& box, float pixelsPerUnit) const {
    if (!sprite) {
        return Atlas::White();
    }
    // By the lesser stretch, so that a thin strip drawn across the screen does not fill the atlas.
    const Vec2 stretch = IsSliced() ? Vec2(1) : box.Size() / sprite->Size();
    // A sprite of 100 by 10 drawn at 1000 by 10 is stretched by 10 and by 1, so it is asked for at
    // a stretch of 1.
    return sprite->Region(pixelsPerUnit * std::min(stretch.x, stretch.y));
}

void Image::AddBody(FlatMesh& mesh, const Box2& box, const Box2& uv, float pixelsPerUnit) const {
    const ColorBytes bytes = GetColor().ToBytes();
    if (IsSliced()) {
        AddSlices(mesh, box, *sprite, uv, bytes);
    } else if (radius > 0 || softness > 0) {
        // The softness is at least one pixel, so that a rounded edge is smoothed even when none is
        // set.
        AddRoundedBox(mesh, {box, radius, std::max(softness, 1 / pixelsPerUnit)}, uv, bytes);
    } else {
        mesh.AddQuad(box, uv, bytes);
    }
}

void Image::ApplyShade(FlatMesh& mesh, const Box2& box) const {
    if (shade == kWhite) {
        return;
    }
    for (FlatVertex& vertex : mesh.vertices) {
        const Color factor = Lerp(shade, kWhite, InverseLerp(box.min.y, box.max.y, vertex.position.y));
        vertex.color = (Color::FromBytes(vertex.color) * factor).ToBytes();
    }
}

void Image::ApplyFill(FlatMesh& mesh, const Box2& box) const {
    if (fillAmount >= 1) {
        return;
    }

    // In a box from x = 0 to 200 with an amount of 0.25, `filled.x` is 50: FromLeft keeps what is
    // left of 50, and FromRight what is right of 150.
    const Vec2 filled = box.Size() * fillAmount;
    switch (fill) {
        case Fill::FromLeft:
            return mesh.KeepBeyond(box.min + filled, {-1, 0});
        case Fill::FromRight:
            return mesh.KeepBeyond(box.max - filled, {1, 0});
        case Fill::FromBottom:
            return mesh.KeepBeyond(box.min + filled, {0, -1});
        case Fill::FromTop:
            return mesh.KeepBeyond(box.max - filled, {0, 1});
        case Fill::Clockwise:
            return KeepSector(mesh, box.Center(), fillStart, fillAmount);
        case Fill::Anticlockwise:
            // KeepSector only runs clockwise, so the start moves back by the share: a quarter from
            // 0 degrees covers -90 to 0.
            return KeepSector(mesh, box.Center(), fillStart - fillAmount * kFullTurnDegrees, fillAmount);
    }
}

}  // namespace vt
