// Sprites and text of the interface.
#include "common/surface"
#include "common/highlight"
#pragma keywords MASKING

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = aColor * _Color;
    PassUv();
    PassHighlightPlace();
    gl_Position = uWorldToClip * WorldPosition();
}
#else
void main() {
    vec4 texel = Texel();
#ifdef MASKING
    if (texel.a < 0.5) {
        discard;
    }
#endif
    oColor = Highlighted(vColor * texel);
}
#endif
