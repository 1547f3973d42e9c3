// Vertex colours and a texture, as they are. FOG_FADES is for added light, which fog must dim rather than tint.
#include "common/fog"
#include "common/surface"
#pragma keywords FOG_FADES

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    vColor = aColor * _Color;
    PassUv();
    PassFog(world.xyz);
    gl_Position = uWorldToClip * world;
}
#else
void main() {
    vec4 color = vColor * Texel();
#ifdef FOG_FADES
    oColor = vec4(color.rgb, color.a * (1.0 - FogAmount()));
#else
    oColor = vec4(Fogged(color.rgb), color.a);
#endif
}
#endif
