// Tyre marks and ribbons of light in one, blended as premultiplied. The first texture coordinate is the boost: the
// more of it, the less a ribbon covers the road and the more it adds to it.
#include "common/fog"
#include "common/surface"

VARYING vec4 vColor;
VARYING float vBoost;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    vColor = aColor;
    vBoost = aUv.x;
    PassFog(world.xyz);
    gl_Position = uWorldToClip * world;
}
#else
void main() {
    float alpha = mix(vColor.a * _Color.a, vColor.a * vColor.a * vColor.a, vBoost) * (1.0 - FogAmount());
    oColor = vec4(vColor.rgb * alpha, alpha * (1.0 - 0.6 * vBoost));
}
#endif
