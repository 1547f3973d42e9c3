// A sticker of several colours. Its red, green and blue stand for the palette's three colours, and its black for the tint.
#include "common/surface"

VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    vTint = aColor * _Color;
    PassUv();
    gl_Position = uWorldToClip * WorldPosition();
}
#else
uniform vec4 _ColorR;
uniform vec4 _ColorG;
uniform vec4 _ColorB;

vec4 Ink(vec4 color, float share) {
    return vec4(color.rgb, 1.0) * color.a * share;
}

void main() {
    vec4 texel = Texel();
    vec4 ink = Ink(_ColorR, texel.r) + Ink(_ColorG, texel.g) + Ink(_ColorB, texel.b)
        + Ink(vTint, max(1.0 - texel.r - texel.g - texel.b, 0.0));
    oColor = vec4(ink.rgb / max(ink.a, 0.001), min(ink.a, 1.0) * texel.a);
}
#endif
