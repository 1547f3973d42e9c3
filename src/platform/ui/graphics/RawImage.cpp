/*
 * Draws one quad over the whole Rect, as a picture with a texture and in solid colour without.
 */
#include "platform/ui/graphics/RawImage.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(RawImage, Graphic, texture, uv);

void RawImage::BuildMesh(FlatMesh& mesh, float) {
    mesh.texture = texture;
    // HasOutdated reads this ink to notice that a texture shown earlier is gone.
    mesh.ink = texture ? Ink::Picture : Ink::Solid;
    mesh.AddQuad(GetRect().Box(), uv, GetColor().ToBytes());
}

}  // namespace vt
