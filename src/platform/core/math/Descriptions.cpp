// The field lists of the maths types, which content and stored documents both hold.

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Box2.h"
#include "platform/core/math/Curve.h"
#include "platform/core/math/Easing.h"
#include "platform/core/math/Gradient.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(Vec2, x, y);
VT_RECORD(Vec3, x, y, z);
VT_RECORD(Vec4, x, y, z, w);
VT_RECORD(Quat, x, y, z, w);
VT_RECORD(Color, r, g, b, a);
VT_RECORD(Bounds, center, halfSize);
VT_RECORD(Box2, min, max);

VT_ENUM(WrapMode, Clamp, Loop, PingPong);
VT_RECORD(Curve::Key, time, value, inTangent, outTangent);
VT_RECORD(Curve, keys, before, after);
VT_RECORD(Gradient::Key, time, color);
VT_RECORD(Gradient, keys);
VT_ENUM(Easing, Linear, Smooth, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack);

}  // namespace vt
