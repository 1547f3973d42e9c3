// Sprites, letters and plain panels in one draw call. The second texture coordinate says which a triangle is.
#include "common/surface"

VARYING vec4 vColor;
VARYING vec2 vInkUv;
VARYING float vInk;

#ifdef VERTEX
void main() {
    vColor = aColor * _Color;
    vInkUv = aUv;
    vInk = aUv2.x;
    PassUv();
    gl_Position = uWorldToClip * WorldPosition();
}
#else
uniform sampler2D _Glyphs;

void main() {
    vec4 texel = vec4(1.0);
    if (vInk < 0.5) {
        texel = Texel();
    } else if (vInk < 1.5) {
        texel = textureLod(_Glyphs, vInkUv, 0.0);
    }
    oColor = vColor * texel;
}
#endif
