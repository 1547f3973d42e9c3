// Glossy paint: vertex colours times the livery, under the sky's sheen. A vertex with no alpha is a lamp, and glows.
#include "common/fog"
#include "common/light"
#include "common/surface"
#include "common/ground"
#include "common/spots"
#pragma default _Gloss 1

uniform sampler2D _LiveryTex;
uniform float _Gloss;
uniform vec3 _Emissive;

VARYING vec3 vPaint;
VARYING vec2 vLiveryUv;
VARYING vec3 vAmbient;
VARYING vec3 vSun;
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
// A car must stand out from the road at night too.
const vec3 kLeastLight = vec3(0.5, 0.5, 0.56);

void main() {
    vec4 world = WorldPosition();
    vec4 ground = GroundAt(world.xyz);
    vNormal = WorldNormal();
    vToEye = uCameraPosition - world.xyz;
    vPaint = aColor.rgb * _Color.rgb;
    vLiveryUv = aUv;
    vAmbient = AmbientOn(vNormal) + BounceOn(world.xyz, vNormal, ground);
#ifdef CARSPOTLIGHTS
    vAmbient = max(vAmbient, kLeastLight * (0.85 + 0.25 * vNormal.y));
#endif
    vAmbient = mix(vec3(1.0), vAmbient, aColor.a);
    vSun = SunOn(vNormal) * ThroughClouds(ground) * aColor.a;

    PassUv();
    PassFog(world.xyz, ground.a);
    PassShadow(world.xyz, vNormal);
    PassSpots(world.xyz, vNormal);
    gl_Position = uWorldToClip * world;
}
#else
vec3 Sheen(float sunshine) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    vec3 mirrored = reflect(-toEye, normal);

    float glancing = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0);
    vec3 sky = AmbientOn(vec3(0.0, 1.0, 0.0)) * smoothstep(-0.1, 0.4, mirrored.y) * (0.08 + 0.5 * glancing);
    vec3 glint = uSunColor * sunshine * 0.5 * pow(max(dot(mirrored, uTowardsSun), 0.0), 24.0);
    return (sky + glint) * _Gloss;
}

vec3 Painted() {
    vec3 paint = vPaint * Texel().rgb * texture(_LiveryTex, vLiveryUv).rgb;
    float sunshine = Sunshine();
    return Fogged(paint * (vAmbient + vSun * sunshine + SpotLight() * 0.25) + Sheen(sunshine) + _Emissive);
}
#endif
