// A car's card in a livery. The map tells each pixel its place on the livery and its light; see tools/cars/Portrait.h.
#include "common/surface"

VARYING vec4 vColor;
VARYING vec2 vCardUv;

#ifdef VERTEX
void main() {
    vColor = aColor * _Color;
    vCardUv = aUv2;
    PassUv();
    gl_Position = uWorldToClip * WorldPosition();
}
#else
uniform sampler2D _MapTex;
uniform sampler2D _LiveryTex;

vec3 Painted(vec4 card, vec2 cardUv) {
    vec4 map = texture(_MapTex, cardUv);
    vec3 bytes = round(map.rgb * 255.0);
    vec2 uv = (bytes.rg * 16.0 + vec2(floor(bytes.b / 16.0), mod(bytes.b, 16.0))) / 4095.0;
    return map.a > 0.0 ? textureLod(_LiveryTex, uv, 0.0).rgb * map.a * 2.0 : card.rgb;
}

void main() {
    // Places cannot be blended, so four are looked up for smooth edges.
    vec4 card = Texel();
    vec2 across = dFdx(vCardUv) * 0.3;
    vec2 up = dFdy(vCardUv) * 0.3;
    vec3 sum = Painted(card, vCardUv + across + up) + Painted(card, vCardUv + across - up)
        + Painted(card, vCardUv - across + up) + Painted(card, vCardUv - across - up);
    oColor = vColor * vec4(sum / 4.0, card.a);
}
#endif
