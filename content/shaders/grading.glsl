// Looks each pixel of a camera's picture up in a colour table.
#include "common/view"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform sampler3D _ClutTex;
uniform float _Scale;
uniform float _Offset;

void main() {
    vec3 color = textureLod(_MainTex, vUv, 0.0).rgb;
    oColor = vec4(textureLod(_ClutTex, color * _Scale + _Offset, 0.0).rgb, 1.0);
}
#endif
