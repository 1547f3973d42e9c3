/*
 * Turns each shown graphic into tinted vertices in the root canvas's space and appends them under
 * a state that tells what can be drawn together. The root's matrix, corner and scale are taken at
 * construction, so a batcher holds good only while the root stays as it is. Graphics must be added
 * from back to front, as StateFor also looks at the last batch to choose a texture.
 */
#include "platform/ui/canvas/CanvasBatcher.h"

#include "platform/render/material/Material.h"
#include "platform/render/texture/Atlas.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace vt {
namespace {

ColorBytes Multiply(ColorBytes a, ColorBytes b) {
    // A byte of 255 leaves the other factor as it is, and the division rounds down: 128 times 128
    // gives 64.
    const auto times = [](int x, int y) { return static_cast<uint8_t>(x * y / UINT8_MAX); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

}  // namespace

CanvasBatcher::CanvasBatcher(const Canvas& root)
    : worldToRoot(glm::inverse(root.GetNode().LocalToWorld())),
      screenCorner(root.GetRect().Box().min),
      pixelsPerUnit(root.PixelsPerUnit()),
      hasPixelGrid(!root.IsInWorld()),
      sharedMaterial(Assets::Load<Material>("canvas")) {}

void CanvasBatcher::Add(const ShownGraphic& shown, Batches& batches) {
    Graphic& graphic = *shown.graphic;
    const ColorBytes tint = graphic.tint.WithAlpha(graphic.tint.a * shown.alpha).ToBytes();
    // A mask step goes on even when transparent, since it is there for its shape and not for its
    // colour.
    if (tint.a == 0 && shown.maskStep == MaskStep::None) {
        return;
    }

    const FlatMesh& mesh = graphic.MeshAt(pixelsPerUnit);
    const BatchState state = StateFor(shown, mesh, batches);
    Mat4 toRoot = worldToRoot * graphic.GetNode().LocalToWorld();
    if (mesh.ink == Ink::Letters && hasPixelGrid) {
        // Only the origin is snapped, so a label moves as a whole and the spacing of its letters
        // stays.
        toRoot[3] = Vec4(NearestPixel(toRoot[3]), toRoot[3].z, 1);
    }

    // The copy leaves the graphic's own mesh unmoved and untinted for the next draw.
    vertices = mesh.vertices;
    for (FlatVertex& vertex : vertices) {
        vertex.position = toRoot * Vec4(vertex.position, 1);
        vertex.color = Multiply(vertex.color, tint);
        if (state.material == sharedMaterial) {
            vertex.uv2.x = static_cast<float>(mesh.ink);
        }
    }
    batches.Add(state, vertices, mesh.indices);
}

BatchState CanvasBatcher::StateFor(const ShownGraphic& shown, const FlatMesh& mesh, const Batches& batches) const {
    BatchState state{
        .texture = mesh.texture, .clip = shown.clip, .maskStep = shown.maskStep, .maskDepth = shown.maskDepth};
    if (shown.maskStep != MaskStep::None) {
        return state;
    }

    state.material = shown.graphic->material ? Ref<Material>(shown.graphic->material) : sharedMaterial;
    if (state.material == sharedMaterial && mesh.ink != Ink::Picture) {
        // The shared shader does not read the main texture for these, so they go along with whichever is bound.
        state.texture = batches.All().empty() ? Atlas::White().texture : batches.All().back().state.texture;
    }
    return state;
}

Vec2 CanvasBatcher::NearestPixel(Vec2 point) const {
    // With the corner at 0 and 2 pixels per unit, 10.3 becomes 20.6, rounds to pixel 21 and
    // returns as 10.5.
    return screenCorner + glm::floor((point - screenCorner) * pixelsPerUnit + 0.5f) / pixelsPerUnit;
}

}  // namespace vt
