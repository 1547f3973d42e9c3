// A material's colour and, when it has one, its texture.
#include "common/view"
#pragma keywords TEXTURED
#pragma default _Color 1 1 1 1
#pragma default _Tiling 1 1 0 0

uniform vec4 _Color;

#ifdef TEXTURED
uniform sampler2D _MainTex;
uniform vec4 _Tiling;  // the scale and the offset of the texture coordinates
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void PassUv() {
#ifdef TEXTURED
    vUv = aUv * _Tiling.xy + _Tiling.zw;
#endif
}
#else
vec4 Texel() {
#ifdef TEXTURED
    return texture(_MainTex, vUv);
#else
    return vec4(1.0);
#endif
}
#endif
