// Matt surfaces with vertex colours. Flat faces are lit alike all over, so the light is worked out for each vertex.
#include "common/fog"
#include "common/light"
#include "common/surface"

uniform vec3 _Emissive;

VARYING vec4 vInShade;
VARYING vec3 vFromSun;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec4 paint = aColor * _Color;

    vInShade = vec4(paint.rgb * AmbientOn(normal) + _Emissive, paint.a);
    vFromSun = paint.rgb * SunOn(normal);
    PassUv();
    PassFog(world.xyz);
    PassShadow(world.xyz, normal);
    gl_Position = uWorldToClip * world;
}
#else
void main() {
    vec4 color = vec4(vInShade.rgb + vFromSun * Sunshine(), vInShade.a) * Texel();
    oColor = vec4(Fogged(color.rgb), color.a);
}
#endif
