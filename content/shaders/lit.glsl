// Matt surfaces with vertex colours. Flat faces are lit alike all over, so the light is worked out for each vertex.
#include "common/fog"
#include "common/light"
#include "common/surface"
#include "common/ground"
#include "common/spots"
#include "common/wind"

uniform vec3 _Emissive;

VARYING vec4 vInShade;
VARYING vec3 vFromSun;
#ifdef CARSPOTLIGHTS
VARYING vec3 vPaint;
#endif

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition().xyz;
    world += Sway(world);
    vec3 normal = WorldNormal();
    vec4 paint = aColor * _Color;
    vec4 ground = GroundAt(world);

    vInShade = vec4(paint.rgb * (AmbientOn(normal) + BounceOn(world, normal, ground)) + _Emissive, paint.a);
    vFromSun = paint.rgb * SunOn(normal) * ThroughClouds(ground);
#ifdef CARSPOTLIGHTS
    // Greyed, or a beam that shows on dark asphalt would burn grass out.
    vPaint = mix(paint.rgb, vec3(0.45), 0.65);
#endif
    PassUv();
    PassFog(world, ground.a);
    PassShadow(world, normal);
    PassSpots(world, normal);
    gl_Position = uWorldToClip * vec4(world, 1.0);
}
#else
void main() {
    vec4 color = vec4(vInShade.rgb + vFromSun * Sunshine(), vInShade.a);
#ifdef CARSPOTLIGHTS
    color.rgb += vPaint * SpotLight();
#endif
    color *= Texel();
    oColor = vec4(Fogged(color.rgb), color.a);
}
#endif
