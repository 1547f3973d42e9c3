// Light of one colour, in the shape of a texture if there is one: a glow on the ground, or a flash.
#include "common/surface"
#pragma default _Tint 1 1 1 1

#ifdef VERTEX
void main() {
    PassUv();
    gl_Position = uWorldToClip * WorldPosition();
}
#else
uniform vec4 _Tint;

void main() {
    oColor = _Tint * _Color * Texel();
}
#endif
