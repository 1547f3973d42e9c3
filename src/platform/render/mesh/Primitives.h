#pragma once

#include "platform/render/mesh/MeshData.h"

namespace vt {

/// Each is one unit across and centred on the origin. The quad faces -z; the cylinder stands along y.
enum class Primitive { Box, Quad, Sphere, Cylinder };

/// Flat-shaded, with texture coordinates.
MeshData MakePrimitive(Primitive primitive);

}  // namespace vt
